/*
 * Keeps one analytics tracker for the process in a ServiceSlot, with a do-nothing tracker as the
 * default, so callers need no null check.
 */
#include "game/services/Analytics.h"

#include "game/services/ServiceSlot.h"

namespace game {
namespace {

class UnsupportedAnalytics : public Analytics {
 public:
  bool isSupported() const override { return false; }
  void open(const std::string&, const std::string&, const std::string&) override {}
  void pageView(const std::string&) override {}
  void event(const std::string&, const std::string&) override {}
  void close() override {}
};

using Slot = ServiceSlot<Analytics, UnsupportedAnalytics>;

}  // namespace

// The reference owns nothing; fetch it again after setAnalytics().
Analytics& analytics() { return *Slot::get(); }

void setAnalytics(std::unique_ptr<Analytics> replacement) { Slot::set(std::move(replacement)); }

}  // namespace game
