// The travel bar on the real hub: rising and lowering, the veil, picks from a station and on the travel page.
#include <gtest/gtest.h>

#include "game/core/SharedState.h"
#include "game/pages/travel/Travel.h"
#include "tests/support/game/HubRig.h"
#include "tests/support/StripWalk.h"

using uitest::HubRig;

namespace {

constexpr int kTravelButton = 8;
constexpr double kBarDown = 1005, kBarUp = 745;

struct BarRig {
  HubRig rig;
  // On `page`; the travel page shows `destination`.
  explicit BarRig(int page = game::kHair, int destination = 1) {
    if (page == game::kTravel) game::state().mytravel = destination;
    EXPECT_TRUE(rig.openPage(page));
  }
  game::TravelBar& bar() { return rig.menu().travelBar(); }
  // Opens the fan, presses the travel button and lets the bar rise.
  void raise() {
    rig.tapOn(*rig.menu().button(1));
    rig.frames(20);
    rig.tapOn(*rig.menu().button(kTravelButton));
    rig.frames(12);
  }
  engine::DisplayObjectPtr destination(int n) {
    return bar().swipe()->strip()->getChildByName("btntravel" + std::to_string(n));
  }
  void stepRight() {
    rig.tapOn(*bar().bar()->getChildByName("travelright"));
    rig.frames(11);
  }
};

}  // namespace

TEST(TravelBar, RisesInThirteenFramesAboveADeafVeilAndLowersInThirteen) {
  BarRig b;
  b.rig.tapOn(*b.rig.menu().button(1));
  b.rig.frames(20);
  b.rig.tapOn(*b.rig.menu().button(kTravelButton));
  ASSERT_TRUE(b.bar().exists());
  const auto bar = b.bar().bar();
  const auto veil = b.bar().veil();
  EXPECT_EQ(b.rig.hub().getChildIndex(bar.get()), b.rig.hub().numChildren() - 1);
  EXPECT_EQ(b.rig.hub().getChildIndex(veil.get()), b.rig.hub().numChildren() - 2);
  EXPECT_DOUBLE_EQ(bar->y(), kBarDown - 20);
  EXPECT_FALSE(bar->touchable());

  b.rig.tap(300, 300);  // on the veil while the bar rises: nothing
  b.rig.frames(10);
  EXPECT_DOUBLE_EQ(bar->y(), kBarDown - 12 * 20);
  EXPECT_FALSE(bar->touchable());
  b.rig.frames(1);
  EXPECT_DOUBLE_EQ(bar->y(), kBarUp);
  EXPECT_TRUE(bar->touchable());
  EXPECT_FALSE(b.bar().isRising());
  EXPECT_FALSE(b.rig.menu().isOpen());  // the fan folded behind the veil

  b.rig.tap(300, 300);  // now the veil lowers it
  EXPECT_FALSE(bar->touchable());
  b.rig.frames(12);
  EXPECT_DOUBLE_EQ(bar->y(), kBarDown);
  EXPECT_TRUE(b.bar().exists());
  b.rig.frames(1);
  EXPECT_FALSE(b.bar().exists());
  EXPECT_EQ(veil->parent(), nullptr);
  EXPECT_EQ(bar->parent(), nullptr);
  EXPECT_EQ(game::state().nowPage, game::kHair);
}

TEST(TravelBar, APickFromAStationOpensTheTravelPageThere) {
  BarRig b;
  b.raise();
  b.stepRight();  // destination 4 comes into the window
  const size_t soundsBefore = b.rig.soundsAskedFor().size();
  b.rig.tapOn(*b.destination(4));
  EXPECT_EQ(game::state().mytravel, 4);
  EXPECT_EQ(game::state().goPage, game::kTravel);
  EXPECT_TRUE(b.bar().isLowering());
  EXPECT_EQ(b.rig.soundsAskedFor().size(), soundsBefore);  // the bar plays no sounds
  ASSERT_TRUE(b.rig.framesUntil([&] { return game::state().nowPage == game::kTravel; }));
  EXPECT_FALSE(b.bar().exists());
  auto* travel = dynamic_cast<game::Travel*>(b.rig.hub().currentPage().get());
  ASSERT_NE(travel, nullptr);
  ASSERT_TRUE(b.rig.framesUntil([&] { return travel->built(); }));
  EXPECT_EQ(travel->destination(), 4);
}

TEST(TravelBar, OnTheTravelPageTheSameDestinationOnlyLowersAndAnotherChangesThePlace) {
  BarRig b(game::kTravel, 4);
  auto* travel = dynamic_cast<game::Travel*>(b.rig.hub().currentPage().get());
  ASSERT_NE(travel, nullptr);
  ASSERT_TRUE(b.rig.framesUntil([&] { return travel->built() && !travel->cover().onPage(); }));

  b.raise();
  b.stepRight();
  b.rig.tapOn(*b.destination(4));
  EXPECT_TRUE(b.bar().isLowering());
  EXPECT_FALSE(travel->cover().onPage());
  b.rig.frames(14);
  EXPECT_FALSE(b.bar().exists());

  b.raise();
  for (int i = 0; i < 4; ++i) b.stepRight();  // destination 7 comes into the window
  b.rig.tapOn(*b.destination(7));
  EXPECT_EQ(game::state().mytravel, 7);
  EXPECT_TRUE(travel->cover().onPage());  // the page changes its place
  b.rig.frames(30);
  EXPECT_EQ(b.rig.hub().currentPage().get(), travel);  // no page change
  EXPECT_EQ(game::state().nowPage, game::kTravel);
}

TEST(TravelBar, ADragOnTheStripPicksNothing) {
  BarRig b;
  b.raise();
  const engine::Point start = uitest::middleOf(*b.destination(2));
  b.rig.harness().down(start.x, start.y);
  b.rig.frames(1);
  b.rig.harness().move(start.x + 1, start.y);
  b.rig.frames(1);
  b.rig.harness().up(start.x + 1, start.y);
  b.rig.frames(1);
  EXPECT_FALSE(game::state().mytravel);
  EXPECT_FALSE(b.bar().isLowering());
  EXPECT_TRUE(b.bar().swipe()->isGliding());
}

TEST(TravelBar, ArrowStepsShieldTheBarAndTheVeil) {
  BarRig b;
  b.raise();
  b.rig.tapOn(*b.bar().bar()->getChildByName("travelright"));
  EXPECT_FALSE(b.bar().bar()->touchable());
  b.rig.tap(300, 300);  // the veil does not listen during a step
  EXPECT_TRUE(b.bar().exists());
  EXPECT_FALSE(b.bar().isLowering());
  b.rig.frames(10);
  EXPECT_TRUE(b.bar().bar()->touchable());
  EXPECT_NEAR(b.bar().swipe()->strip()->x(), -215, 1e-9);
  EXPECT_TRUE(b.bar().bar()->getChildByName("travelleft")->visible());
  b.rig.tap(300, 300);
  EXPECT_TRUE(b.bar().isLowering());
}

// Swiped to its far end, the strip comes back to its first destination by the
// left arrow and goes no further; the right arrow stops at its bound.
TEST(TravelBar, ArrowsNeverTakeTheStripPastItsEnds) {
  BarRig b;
  b.raise();
  game::SwipeStrip& swipe = *b.bar().swipe();
  const engine::DisplayObject& strip = *swipe.strip();
  const double farEnd = swipe.window()->width() - strip.width();
  const double touchY = b.bar().bar()->y() + 130;
  b.rig.harness().down(650, touchY);
  for (double x : {600.0, 300.0}) {
    b.rig.frames(1);
    b.rig.harness().move(x, touchY);
  }
  b.rig.frames(1);
  b.rig.harness().up(300, touchY);
  b.rig.frames(1);
  ASSERT_TRUE(b.rig.framesUntil([&] { return !swipe.isGliding(); }, 200));
  ASSERT_NEAR(strip.x(), farEnd, 0.25) << "a hard swipe rests at the far end";

  const auto trip = testkit::expectArrowsStayWithinTheEnds(b.rig.harness(), *b.bar().bar()->getChildByName("travelleft"),
                                                           *b.bar().bar()->getChildByName("travelright"), strip, farEnd);
  EXPECT_EQ(trip.back.presses, 8);  // the eighth step stops at the start
  EXPECT_EQ(trip.out.presses, 6);
  EXPECT_NEAR(strip.x(), -1290, 1e-9);
}
