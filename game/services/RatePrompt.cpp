/*
 * Connects a rating service to the application's lifecycle and settings. The constructor keeps the
 * service only once setUp() has found its texts and conditions, so a null service_ means inert.
 * From then on activations are reported as launches and answers are logged, while
 * showRatingDialog() reaches the latest wrapper through gCurrent.
 */
#include "game/services/RatePrompt.h"

#include <sstream>

#include "engine/core/Log.h"
#include "game/services/Settings.h"

namespace game {
namespace {

RatePrompt* gCurrent = nullptr;  // the application's wrapper

const char* answerName(RateAnswer answer) {
  switch (answer) {
    case RateAnswer::Rate: return "the player chose to rate";
    case RateAnswer::Later: return "the player chose later";
    case RateAnswer::Never: return "the player chose never";
    case RateAnswer::Displayed: return "shown";
    case RateAnswer::NotDisplayed: return "could not be shown";
  }
  return "unknown answer";
}

}  // namespace

// Wants exactly as many whole numbers as LaunchConditions holds: "3 5 2 1" fits four, while "3 5
// 2" and "3 5 2 1 x" give nothing.
std::optional<RatePromptService::LaunchConditions> parseLaunchConditions(const std::string& text) {
  std::istringstream in(text);
  RatePromptService::LaunchConditions conditions{};
  for (int& condition : conditions) {
    if (!(in >> condition)) return std::nullopt;
  }
  std::string rest;
  if (in >> rest) return std::nullopt;
  return conditions;
}

RatePrompt::RatePrompt(std::shared_ptr<RatePromptService> service, engine::Lifecycle& lifecycle)
    : lifecycle_(lifecycle) {
  gCurrent = this;
  if (!service->isSupported()) {
    engine::logLine("rate prompt: not supported here");
    return;
  }
  if (!setUp(*service)) return;
  service_ = std::move(service);
  // Runs at each activation, not once per process. The callback holds this, so the destructor must
  // remove it.
  launches_ = lifecycle_.onActivate([this] { service_->reportAppLaunch(); });
  answers_ = service_->addListener(
      [](const RateAnswer& answer) { engine::logLine(std::string("rate prompt: ") + answerName(answer)); });
}

bool RatePrompt::setUp(RatePromptService& service) {
  const auto texts = requiredSettings("rate prompt", {"rateTitle", "rateMessage", "rateNowLabel", "rateLaterLabel",
                                                      "rateNeverLabel", "rateLaunchConditions", "rateOnDemandTitle",
                                                      "rateOnDemandMessage"});
  if (!texts) return false;
  // The indexes follow the order of the names above; a setting inserted there shifts them.
  const auto conditions = parseLaunchConditions((*texts)[5]);
  if (!conditions) {
    engine::logLine("rate prompt: rateLaunchConditions is not four whole numbers; staying inert");
    return false;
  }
  onDemandTitle_ = (*texts)[6];
  onDemandMessage_ = (*texts)[7];
  service.create({setting("rateFirstText").value_or(""), (*texts)[0], (*texts)[1], (*texts)[2], (*texts)[3],
                  (*texts)[4]},
                 *conditions);
  return true;
}

RatePrompt::~RatePrompt() {
  // A newer wrapper may have taken the place already, and it must stay reachable.
  if (gCurrent == this) gCurrent = nullptr;
  if (!service_) return;
  lifecycle_.removeActivateListener(launches_);
  service_->removeListener(answers_);
}

void RatePrompt::showRatingDialog() {
  // An inert wrapper is also current, so both pointers are tested.
  if (!gCurrent || !gCurrent->service_) {
    engine::logLine("rate prompt: not supported here; no rating dialog to show");
    return;
  }
  gCurrent->service_->showNow(gCurrent->onDemandTitle_, gCurrent->onDemandMessage_);
}

}  // namespace game
