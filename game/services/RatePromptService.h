#pragma once
#include <array>
#include <memory>
#include <string>

#include "game/services/ServiceReports.h"

namespace game {

// What the rate prompt reports: the player's choice, or whether it could be shown.
enum class RateAnswer { Rate, Later, Never, Displayed, NotDisplayed };

// The platform's rate-this-app prompt: asks the player now and then (by
// its own rules) to rate the game in the store, and can be opened at once.
class RatePromptService : public ServiceReports<RateAnswer> {
 public:
  struct Texts {
    std::string first, title, message, rateLabel, laterLabel, neverLabel;
  };
  using LaunchConditions = std::array<int, 4>;  // their meaning is the service's

  virtual ~RatePromptService() = default;
  virtual bool isSupported() const = 0;
  virtual void create(const Texts& texts, const LaunchConditions& conditions) = 0;
  virtual void reportAppLaunch() = 0;
  virtual void showNow(const std::string& title, const std::string& message) = 0;
};

// The process's prompt service: the unsupported one unless replaced.
std::shared_ptr<RatePromptService> ratePromptService();
// Replaces it; null goes back to the unsupported one.
void setRatePromptService(std::shared_ptr<RatePromptService> service);

}  // namespace game
