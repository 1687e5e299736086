#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/CrossPromoClient.h"
#include "game/services/RatePromptService.h"
#include "game/services/SocialClient.h"

namespace servicestest {

// Scriptable stand-ins for the platform services: each says it is
// supported (unless told otherwise), records what the game asks of it, in
// order, and sends the reports a test gives it (send()).

class FakeRatePrompt : public game::RatePromptService {
 public:
  bool supported = true;
  std::vector<std::string> created;  // the six texts, then the four conditions
  int launches = 0;
  std::function<void()> onLaunch;    // runs at each launch report
  std::vector<std::string> shown;    // "title / message" per request

  bool isSupported() const override { return supported; }
  void create(const Texts& texts, const LaunchConditions& conditions) override;
  void reportAppLaunch() override;
  void showNow(const std::string& title, const std::string& message) override;
};

class FakeCrossPromo : public game::CrossPromoClient {
 public:
  bool supported = true;
  std::vector<std::string> calls;      // "create a|b|c|d|e", "register", "open", "request name now|later"
  std::vector<std::string> requested;  // placement names only

  bool isSupported() const override { return supported; }
  void create(const std::string& iosToken, const std::string& iosSecret, const std::string& gcmProjectNumber,
              const std::string& androidToken, const std::string& androidSecret) override;
  void registerForNotifications() override { calls.push_back("register"); }
  void reportGameOpen() override { calls.push_back("open"); }
  void requestContent(const std::string& placement, bool showImmediately) override;
};

class FakeSocial : public game::SocialClient {
 public:
  bool supported = true;
  bool facebook = true;
  bool loggedIn = false;
  std::vector<std::string> initialised;  // "appId|second" per initialisation
  int logins = 0;
  std::vector<std::string> postedTexts;
  std::weak_ptr<const engine::Bitmap> lastPhoto;  // the fake lets go of it at once

  void report(game::SocialReport::Kind kind, const std::string& response = "") { send({kind, response}); }

  bool isSupported() const override { return supported; }
  bool supportsFacebook() const override { return facebook; }
  void initFacebook(const std::string& appId, const std::string& second) override;
  bool isLoggedIn() const override { return loggedIn; }
  void authenticate() override { ++logins; }
  void postPhoto(std::shared_ptr<const engine::Bitmap> photo, const std::string& text) override;
};

// Puts the fakes in for the life of a test and the unsupported ones back after.
struct InstalledFakes {
  InstalledFakes();
  ~InstalledFakes();
  std::shared_ptr<FakeRatePrompt> rate = std::make_shared<FakeRatePrompt>();
  std::shared_ptr<FakeCrossPromo> promo = std::make_shared<FakeCrossPromo>();
  std::shared_ptr<FakeSocial> social = std::make_shared<FakeSocial>();
};

}  // namespace servicestest
