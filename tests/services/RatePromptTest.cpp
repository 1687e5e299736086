// The rate-this-app prompt: made last by the application, a launch reported
// at every activation, one prompt per press of the options page's button.
#include <algorithm>
#include <fstream>

#include "game/core/SharedState.h"
#include "tests/services/ServicesRig.h"

namespace {

using game::state;
using servicestest::ServicesTest;

class RatePrompt : public ServicesTest {};

TEST_F(RatePrompt, IsCreatedWithItsTextsAndLaunchConditionsInOrder) {
  launch();
  EXPECT_EQ(fakes.rate->created,
            (std::vector<std::string>{"", "Rate This App", "If you like Tivana Rudod, please rate it!", "Rate Now",
                                      "Not Now", "Never Rate", "8", "0", "3", "1"}));
  endProcess();
  // The player's settings file comes before the game's own values.
  std::ofstream(dataFolder + "/settings.json") << R"({"rateTitle": "Rate us", "rateLaunchConditions": "1 2 3 4"})";
  launch();
  EXPECT_EQ(fakes.rate->created,
            (std::vector<std::string>{"", "Rate us", "If you like Tivana Rudod, please rate it!", "Rate Now", "Not Now",
                                      "Never Rate", "1", "2", "3", "4"}));
}

TEST_F(RatePrompt, StaysInertWhenUnsupportedOrItsSettingsAreBad) {
  constexpr const char* kBadConditions = "rate prompt: rateLaunchConditions is not four whole numbers; staying inert";
  struct Case {
    const char* name;
    bool supported;
    const char* conditions;  // null: as the game ships them
    const char* logged;
  };
  const Case cases[] = {
      {"unsupported", false, nullptr, "rate prompt: not supported here"},
      {"three conditions", true, "8 0 3", kBadConditions},
      {"a word among them", true, "8 0 three 1", kBadConditions},
      {"five conditions", true, "8 0 3 1 9", kBadConditions},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakes.rate->supported = c.supported;
    testkit::ScopedEnvironment local;
    if (c.conditions) local.set("TIVANA_RATE_LAUNCH_CONDITIONS", c.conditions);
    logLines.clear();
    startToTitle();
    changeTo(game::kOption);
    pressOnPage("rates");
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), c.logged), 1);
    EXPECT_EQ(linesWith("no rating dialog to show"), 1);
    EXPECT_TRUE(fakes.rate->created.empty());
    EXPECT_TRUE(fakes.rate->shown.empty());
    EXPECT_EQ(fakes.rate->launches, 0);
    EXPECT_EQ(pageShown(), game::kOption);  // the press asks for nothing and waits for nothing
    endProcess();
  }
}

TEST_F(RatePrompt, ALaunchIsReportedAtEveryActivationAfterTheApplicationsOwnHandler) {
  // What the application's handler leaves behind tells whether it ran first.
  std::vector<std::string> seen;
  fakes.rate->onLaunch = [&] {
    seen.push_back(std::string(state().trueFirst ? "handled" : "first") + (state().isInactive ? " inactive" : "") +
                   (state().processing ? " processing" : ""));
  };
  startToTitle();
  backgroundAndBack();  // an ordinary return: torn down and restarted
  state().processing = true;
  backgroundAndBack();  // an overlay took the foreground: resumed
  EXPECT_EQ(fakes.rate->launches, 3);
  EXPECT_EQ(seen, (std::vector<std::string>{"handled", "handled", "handled"}));
}

TEST_F(RatePrompt, EachPressOfTheRateButtonAsksForThePromptOnceAndAnAnswerChangesNothing) {
  startToTitle();
  changeTo(game::kOption);
  pressOnPage("rates");
  pressOnPage("rates");
  EXPECT_EQ(fakes.rate->shown,
            (std::vector<std::string>{"Rate Tivana Rudod / Please rate Tivana Rudod!",
                                      "Rate Tivana Rudod / Please rate Tivana Rudod!"}));
  using game::RateAnswer;
  for (RateAnswer answer :
       {RateAnswer::Displayed, RateAnswer::Rate, RateAnswer::Later, RateAnswer::Never, RateAnswer::NotDisplayed}) {
    fakes.rate->send(answer);
  }
  EXPECT_EQ(linesWith("rate prompt: "), 5);
  frames(5);
  EXPECT_EQ(pageShown(), game::kOption);
  EXPECT_FALSE(state().processing);
}

}  // namespace
