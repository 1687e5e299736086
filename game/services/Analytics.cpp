#include "game/services/Analytics.h"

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

std::unique_ptr<Analytics>& tracker() {
  static std::unique_ptr<Analytics> current = std::make_unique<UnsupportedAnalytics>();
  return current;
}

}  // namespace

Analytics& analytics() { return *tracker(); }

void setAnalytics(std::unique_ptr<Analytics> replacement) {
  tracker() = replacement ? std::move(replacement) : std::make_unique<UnsupportedAnalytics>();
}

}  // namespace game
