// The cross-promotion placements: the client set up from settings, the
// placements asked for at the start, on the fifth return and from the
// title's more-games button, and what `processing` does around them.
#include <filesystem>

#include "engine/runtime/Random.h"
#include "game/core/Placements.h"
#include "game/core/SharedState.h"
#include "tests/services/ServicesRig.h"

namespace {

using game::state;
using servicestest::ServicesTest;

constexpr const char* kAnnouncement = "anouncements_tivana_salon";

class CrossPromo : public ServicesTest {
 protected:
  // gcmProjectNumber is not needed for the client to be set up: with it unset as well, the log
  // names only androidPublisherSecret as missing.
  void setCredentials() {
    setSetting("iosPublisherToken", "ios-token-value");
    setSetting("iosPublisherSecret", "ios-secret-value");
    setSetting("androidPublisherToken", "0123456789abcdef0123456789abcdef");
    setSetting("androidPublisherSecret", "fedcba9876543210fedcba9876543210");
  }
  // The cold start up to the title, leaving `processing` as the start left it.
  void coldStartToTitle() {
    launch();
    // The page alone is not enough: the loading picture must be gone and the hub must have sent an
    // event.
    framesUntil([this] { return pageShown() == game::kTitle && !child("imgLoadTitle") && !hubEvents.empty(); });
  }
  // The placement the next draw of a source seeded as the game's was will give.
  static std::string drawn(engine::RandomSource& mirror, const std::string& secondName) {
    // Each call moves the mirror on by one draw, so it must be called once for each placement the
    // game draws, in the same order.
    return game::placementOfDraw(secondName, mirror.next());
  }
};

TEST(CrossPromoDraw, ThreeOfTheFiveIntegersPickTheAnnouncement) {
  // The range from 0 to 1 falls into five equal parts. 0.3999 * 5 = 1.9995 lies in part 1 and
  // keeps the name passed in; 0.4 * 5 = 2 starts part 2, and parts 2 to 4 give the announcement.
  const std::pair<double, const char*> draws[] = {
      {0.0, "more_games"}, {0.2, "more_games"}, {0.3999, "more_games"}, {0.4, kAnnouncement},
      {0.6, kAnnouncement}, {0.8, kAnnouncement}, {0.9999, kAnnouncement}};
  for (const auto& [draw, placement] : draws) {
    EXPECT_EQ(game::placementOfDraw("more_games", draw), placement) << draw;
  }
}

TEST_F(CrossPromo, IsCreatedWithTheFiveValuesInOrderThenRegistersAndReportsTheOpen) {
  setCredentials();
  setSetting("gcmProjectNumber", "4242");
  create();
  // The project number goes between the iOS pair and the Android pair. Creation must come before
  // registering and reporting the open.
  EXPECT_EQ(fakes.promo->calls,
            (std::vector<std::string>{"create ios-token-value|ios-secret-value|4242|"
                                      "0123456789abcdef0123456789abcdef|fedcba9876543210fedcba9876543210",
                                      "register", "open"}));
}

TEST_F(CrossPromo, StaysInertWithoutItsSettingsNamingTheMissingOnesButNoValue) {
  setSetting("iosPublisherToken", "ios-token-value");
  setSetting("iosPublisherSecret", "ios-secret-value");
  setSetting("androidPublisherToken", "0123456789abcdef0123456789abcdef");
  coldStartToTitle();
  EXPECT_TRUE(fakes.promo->calls.empty());
  EXPECT_EQ(linesWith("cross-promotion: not set up (missing androidPublisherSecret)"), 1);
  for (const auto& line : logLines) {
    // The last value is the first half of the Android token, so a line that shows only part of the
    // token is caught too.
    for (const char* value : {"ios-token-value", "ios-secret-value", "0123456789abcdef"}) {
      EXPECT_EQ(line.find(value), std::string::npos) << line;
    }
  }
  // The random source is not seeded here, so either name may be drawn; the sum asks for one line
  // between them.
  EXPECT_EQ(linesWith("placement \"game_launch\"") + linesWith("placement \"" + std::string(kAnnouncement)), 1);
  EXPECT_FALSE(state().processing);
}

TEST_F(CrossPromo, ReportsAreLoggedByKindWithoutWhatTheyCarry) {
  setCredentials();
  create();
  using Kind = game::CrossPromoReport::Kind;
  // Drops the lines logged while the application was made, so the comparison below covers the
  // reports alone.
  logLines.clear();
  fakes.promo->send({Kind::ContentDisplayed, "more_games", "", 0, "", {}});
  fakes.promo->send({Kind::ContentDismissed, "", "closed by secret-reason", 0, "", {}});
  fakes.promo->send({Kind::ContentFailed, "", "no fill for token=secret-1", 0, "", {}});
  fakes.promo->send({Kind::RewardUnlocked, "", "secret-gems", 5, "secret-receipt", {}});
  fakes.promo->send({Kind::Invoked, "", "", 0, "", {"tivana://open?token=secret-2", "x"}});
  fakes.promo->send({Kind::Invoked, "", "", 0, "", {}});
  // Six reports give five lines: an invocation without arguments logs nothing. The placement name
  // is the one carried value that may appear; the reasons, the reward and the arguments may not.
  EXPECT_EQ(logLines, (std::vector<std::string>{"cross-promotion: content displayed for \"more_games\"",
                                                "cross-promotion: content dismissed",
                                                "cross-promotion: content failed",
                                                "cross-promotion: a reward was unlocked",
                                                "cross-promotion: invoked with 2 argument(s)"}));
}

TEST_F(CrossPromo, TheStartPlacementComesAtTheFirstColdStartAndEveryFifthAfter) {
  setCredentials();
  std::vector<int> counters;
  std::vector<std::string> expected;
  for (int start = 1; start <= 7; ++start) {
    // The start placement must be the first draw after this seed, or the mirror, which starts from
    // the same one, gives another name.
    engine::randomSource().seed(start);
    engine::RandomSource mirror(start);
    if (start == 1 || start == 6) expected.push_back(drawn(mirror, "game_launch"));
    coldStartToTitle();
    counters.push_back(state().numPlayHaven);
    endProcess();
  }
  // The counter outlives endProcess(). It is 0 at start 1, rises to 4 by start 5 and wraps to 0 at
  // start 6, and a placement is asked for at the starts where it is 0.
  EXPECT_EQ(counters, (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
  EXPECT_EQ(fakes.promo->requested, expected);
  for (const auto& call : fakes.promo->calls) {
    if (call.starts_with("request ")) {
      EXPECT_TRUE(call.ends_with(" now")) << call;
    }
  }
}

TEST_F(CrossPromo, AShownStartPlacementKeepsTheHubThroughTheNextTripAndTheReturnOnlyResumes) {
  setCredentials();
  coldStartToTitle();
  ASSERT_EQ(fakes.promo->requested.size(), 1u);
  // While this is set, losing the foreground is taken as the placement's overlay, so the hub is
  // kept. The next activation clears it and does not count as a return.
  EXPECT_TRUE(state().processing);
  app().lifecycle().deactivate();  // the placement's overlay takes the foreground
  EXPECT_FALSE(hub().tornDown());
  app().lifecycle().activate();
  EXPECT_FALSE(state().processing);
  EXPECT_FALSE(hub().tornDown());
  EXPECT_EQ(app().numOpen(), 0);
  EXPECT_EQ(pageShown(), game::kTitle);
}

TEST_F(CrossPromo, TheFifthOrdinaryReturnAndEveryMoreGamesPressAskForAPlacement) {
  setCredentials();
  startToTitle();
  // The first cold start has already asked for its own placement, which is not part of this count.
  fakes.promo->requested.clear();
  // Seeded only after the start, so the first draw counted on is the one at the fifth return.
  engine::randomSource().seed(11);
  engine::RandomSource mirror(11);
  std::vector<std::string> expected;
  for (int trip = 1; trip <= 5; ++trip) {
    backgroundAndBack();
    // The first four returns leave the flag clear; the fifth asks for a placement and sets it, and
    // numOpen() is back at 0 afterwards.
    EXPECT_EQ(state().processing, trip == 5) << trip;
  }
  expected.push_back(drawn(mirror, "more_games"));
  waitForCover();
  backgroundAndBack();  // the placement's overlay: resumed, not counted
  EXPECT_EQ(app().numOpen(), 0);
  // Six presses are more than the five returns that bring a placement, so numOpen() staying at 0
  // shows that none of these trips was counted.
  for (int press = 0; press < 6; ++press) {
    pressOnPage("btnmoregame");
    expected.push_back(drawn(mirror, "more_games"));
    EXPECT_TRUE(state().processing);
    // The return clears `processing`, so the check after the next press sees a flag set by that
    // press.
    backgroundAndBack();
  }
  EXPECT_EQ(fakes.promo->requested, expected);
  EXPECT_EQ(app().numOpen(), 0);
}

TEST_F(CrossPromo, AnInertClientLeavesTheNextTripToTearDownAndCountTheReturn) {
  // No credentials are set in this test, so the supported client stays inert too.
  for (const bool supported : {false, true}) {  // the desktop's client; a client without its settings
    SCOPED_TRACE(supported ? "not set up" : "unsupported");
    fakes.promo->supported = supported;
    logLines.clear();
    // Without this the second pass would be a second cold start, with the counter at 1 and no
    // start placement to log.
    std::filesystem::remove_all(dataFolder);  // a first start, which asks for the start placement
    coldStartToTitle();
    EXPECT_EQ(linesWith("placement \""), 1);
    EXPECT_FALSE(state().processing);
    pressOnPage("btnmoregame");
    EXPECT_EQ(linesWith("placement \""), 2);
    EXPECT_FALSE(state().processing);
    // With `processing` clear this is an ordinary trip: the hub is torn down and the return is
    // counted.
    app().lifecycle().deactivate();
    EXPECT_TRUE(hub().tornDown());
    app().lifecycle().activate();
    EXPECT_EQ(app().numOpen(), 1);
    waitForCover();
    EXPECT_EQ(pageShown(), game::kTitle);
    EXPECT_TRUE(fakes.promo->requested.empty());
    endProcess();
  }
}

}  // namespace
