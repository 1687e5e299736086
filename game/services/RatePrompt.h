#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Lifecycle.h"
#include "game/services/RatePromptService.h"

namespace game {

// The wrapper of the rate-this-app prompt; it shows nothing itself. On a
// service that is supported and with its texts and launch conditions set,
// it creates the prompt, reports an app launch at every activation (the
// application makes it last, so this runs after the application's own
// activation handler) and logs the player's answers, which change nothing.
// Otherwise it says why once in the log and stays inert.
// The options page reaches the application's wrapper through showRatingDialog().
class RatePrompt {
 public:
  RatePrompt(std::shared_ptr<RatePromptService> service, engine::Lifecycle& lifecycle);
  ~RatePrompt();
  RatePrompt(const RatePrompt&) = delete;
  RatePrompt& operator=(const RatePrompt&) = delete;

  // The options page's rate button: one request to the service for the
  // prompt now ("Rate Tivana Rudod"). Without a wrapper, or with an inert
  // one, it only says in the log that there is none.
  static void showRatingDialog();

 private:
  bool setUp(RatePromptService& service);

  std::shared_ptr<RatePromptService> service_;  // null while inert
  engine::Lifecycle& lifecycle_;
  engine::Lifecycle::ListenerId launches_ = 0;
  RatePromptService::ListenerId answers_ = 0;
  std::string onDemandTitle_, onDemandMessage_;
};

// The four launch conditions written as four whole numbers apart ("8 0 3 1"), or nothing.
std::optional<RatePromptService::LaunchConditions> parseLaunchConditions(const std::string& text);

}  // namespace game
