#include "game/services/RatePromptService.h"

#include "game/services/ServiceSlot.h"

namespace game {
namespace {

// No prompt service exists on a desktop.
class UnsupportedRatePrompt : public RatePromptService {
 public:
  bool isSupported() const override { return false; }
  void create(const Texts&, const LaunchConditions&) override {}
  void reportAppLaunch() override {}
  void showNow(const std::string&, const std::string&) override {}
};

using Slot = ServiceSlot<RatePromptService, UnsupportedRatePrompt>;

}  // namespace

std::shared_ptr<RatePromptService> ratePromptService() { return Slot::get(); }

void setRatePromptService(std::shared_ptr<RatePromptService> service) { Slot::set(std::move(service)); }

}  // namespace game
