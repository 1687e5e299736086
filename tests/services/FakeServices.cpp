/*
 * Turns the calls the game makes on three services into strings, counters and lists that a test
 * compares with what it expects. InstalledFakes hands the fakes to the game's setters when it is
 * built and passes null when it goes, so a call has to come while it lives to be recorded here.
 */
#include "tests/services/FakeServices.h"

namespace servicestest {

void FakeRatePrompt::create(const Texts& texts, const LaunchConditions& conditions) {
  // Assignment replaces the earlier list, so after a second create only the newest texts and
  // conditions are left.
  created = {texts.first, texts.title, texts.message, texts.rateLabel, texts.laterLabel, texts.neverLabel};
  for (int condition : conditions) created.push_back(std::to_string(condition));
}

void FakeRatePrompt::reportAppLaunch() {
  ++launches;
  // Calling an empty std::function throws, so a test that sets no hook must pass by this call.
  if (onLaunch) onLaunch();
}

void FakeRatePrompt::showNow(const std::string& title, const std::string& message) {
  shown.push_back(title + " / " + message);
}

void FakeCrossPromo::create(const std::string& iosToken, const std::string& iosSecret,
                            const std::string& gcmProjectNumber, const std::string& androidToken,
                            const std::string& androidSecret) {
  calls.push_back("create " + iosToken + "|" + iosSecret + "|" + gcmProjectNumber + "|" + androidToken + "|" +
                  androidSecret);
}

void FakeCrossPromo::requestContent(const std::string& placement, bool showImmediately) {
  calls.push_back("request " + placement + (showImmediately ? " now" : " later"));
  requested.push_back(placement);
}

void FakeSocial::initFacebook(const std::string& appId, const std::string& second) {
  initialised.push_back(appId + "|" + second);
}

void FakeSocial::postPhoto(std::shared_ptr<const engine::Bitmap> photo, const std::string& text) {
  lastPhoto = photo;
  postedTexts.push_back(text);
}

InstalledFakes::InstalledFakes() {
  game::setRatePromptService(rate);
  game::setCrossPromoClient(promo);
  game::setSocialClient(social);
}

InstalledFakes::~InstalledFakes() {
  game::setRatePromptService(nullptr);
  game::setCrossPromoClient(nullptr);
  game::setSocialClient(nullptr);
}

}  // namespace servicestest
