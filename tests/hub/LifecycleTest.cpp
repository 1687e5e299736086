// Activation, deactivation and the return placement count of the application.
#include <algorithm>

#include "game/core/SharedState.h"
#include "tests/support/game/HubFixture.h"

namespace {

using hubtest::HubTest;
using game::state;

class Lifecycle : public HubTest {
 protected:
  // An ordinary trip to the background: five frames pass while inactive and one after the return,
  // so that work left for the next frame is done before the checks.
  void backgroundAndBack() {
    app().lifecycle().deactivate();
    frames(5);
    app().lifecycle().activate();
    frames(1);
  }
};

TEST_F(Lifecycle, TheFirstActivationOnlyResumes) {
  launch();
  EXPECT_TRUE(state().trueFirst);
  EXPECT_TRUE(app().engine().isRunning());
  // The activation that belongs to the launch is not a return, so the count stays at 0.
  EXPECT_EQ(app().numOpen(), 0);
  ASSERT_TRUE(app().hub());
  EXPECT_TRUE(child("bglogoquad"));
}

TEST_F(Lifecycle, FiveOrdinaryReturnsRequestAPlacementOnTheFifth) {
  startToTitle();
  std::vector<int> counts;
  std::vector<bool> placed;
  for (int i = 0; i < 5; ++i) {
    // Emptied in each round, so a placement line found below belongs to this return and not to an
    // earlier one.
    logLines.clear();
    backgroundAndBack();
    counts.push_back(app().numOpen());
    placed.push_back(std::any_of(logLines.begin(), logLines.end(),
                                 [](const std::string& line) { return line.find("placement \"") != std::string::npos; }));
    EXPECT_FALSE(state().processing);  // nothing can be shown here
  }
  // The fifth return asks for the placement and sets the count back to 0 instead of leaving it at
  // 5.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 0}));
  EXPECT_EQ(placed, (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(Lifecycle, WhileAnOverlayRunsTheHubIsKeptAndOnlyResumes) {
  startToTitle();
  // Stands for an overlay over the game: the deactivation then stops the engine and the sound but
  // keeps the hub.
  state().processing = true;
  app().lifecycle().deactivate();
  EXPECT_FALSE(hub().tornDown());
  EXPECT_FALSE(app().engine().isRunning());
  EXPECT_FALSE(state().onSound);
  app().lifecycle().activate();
  EXPECT_FALSE(hub().tornDown());
  EXPECT_FALSE(state().processing);
  EXPECT_TRUE(state().onSound);
  // Coming back from an overlay is not counted as a return, unlike in the test above.
  EXPECT_EQ(app().numOpen(), 0);
  EXPECT_EQ(pageShown(), game::kTitle);
}

TEST_F(Lifecycle, AKeptHubWhoseOverlayEndedInTheBackgroundIsTornDownAndRestartedOnReturn) {
  startToTitle();
  state().processing = true;
  app().lifecycle().deactivate();
  // A weak pointer does not keep the page alive, so its expiry proves that nothing else holds the
  // old title.
  const std::weak_ptr<game::Face> keptTitle = hub().currentPage();
  // The overlay ended while the game was away, so the activation handles this as an ordinary
  // return: the count goes to 1 and the teardown is made up for.
  state().processing = false;
  app().lifecycle().activate();
  EXPECT_TRUE(keptTitle.expired());  // the kept title went with the teardown
  EXPECT_EQ(app().numOpen(), 1);
  waitForCover();
  EXPECT_EQ(pageShown(), game::kTitle);
  EXPECT_EQ(pagesOnHub(), 1);
}

TEST_F(Lifecycle, AnOverlayFlagSetAfterATeardownStillRestartsTheHub) {
  startToTitle();
  state().processing = false;
  app().lifecycle().deactivate();
  EXPECT_TRUE(hub().tornDown());
  // The hub is already torn down. The activation must go by that and not by the flag, or it would
  // resume an empty hub.
  state().processing = true;
  app().lifecycle().activate();
  EXPECT_FALSE(hub().tornDown());
  EXPECT_FALSE(state().processing);
  waitForCover();
  EXPECT_EQ(pageShown(), game::kTitle);
}

TEST_F(Lifecycle, ADeactivationBeforeTheFirstActivationDoesNotLeaveTheHubWaiting) {
  create();
  app().lifecycle().deactivate();  // before the GPU context and the hub exist
  EXPECT_TRUE(state().isInactive);
  frames(3);                       // the context comes; the hub waits in the background
  ASSERT_TRUE(app().hub());
  EXPECT_FALSE(child("imgLogo"));
  app().lifecycle().activate();
  EXPECT_FALSE(state().isInactive);
  // Although a deactivation came before it, this is still the first activation and no return.
  EXPECT_EQ(app().numOpen(), 0);
  framesUntil([&] { return child("imgLogo") != nullptr; });
  framesUntil([&] { return pageShown() == game::kTitle; });
}

TEST_F(Lifecycle, ADeactivationWhileTheContextIsMissingTearsNothingDown) {
  create();
  app().lifecycle().activate();
  app().lifecycle().deactivate();
  app().lifecycle().activate();
  // No frame has run yet, so there is no hub; the deactivation between the two activations has to
  // cope with that.
  EXPECT_FALSE(app().hub());
  frames(1);
  ASSERT_TRUE(app().hub());
  framesUntil([&] { return child("imgLogo") != nullptr; });
}

}  // namespace
