// The hub's menu fan on the real hub: runs, touchability, the current page's mark, commands, the pulse.
#include <gtest/gtest.h>

#include <functional>

#include "game/core/SharedState.h"
#include "tests/support/game/HubRig.h"

using uitest::HubRig;

namespace {

// The top-left corner that all nine buttons share while the fan is folded.
constexpr double kStartX = 635, kStartY = -2;
// The way button k goes in one frame, at index k - 1. Buttons 1 and 2 stay, 3 to 6 go down and 7
// to 9 go left, each by a multiple of 6.585, so they arrive together. In 20 frames button 6 goes
// down 526.8 and button 9 goes left 395.1.
constexpr double kFanSteps[9][2] = {{0, 0},      {0, 0},      {0, 6.585},   {0, 13.17},  {0, 19.755},
                                    {0, 26.34},  {-6.585, 0}, {-13.17, 0},  {-19.755, 0}};

// Where button k's picture has its top-left corner, in stage coordinates.
engine::Point cornerOf(const engine::DisplayObject& button) {
  // x and y give the place of the pivot, so the pivot is taken off to reach the corner. Scale is
  // not considered, so the result holds for a button at scale 1.
  return {button.x() - button.pivotX(), button.y() - button.pivotY()};
}

struct MenuState {
  std::vector<bool> touchable;  // buttons 1..9
  bool veilTouchable;
};

MenuState menuState(HubRig& rig) {
  MenuState s;
  // The buttons are numbered from 1 but the list starts at 0, so button k ends up at index k - 1.
  for (int k = 1; k <= 9; ++k) s.touchable.push_back(rig.menu().button(k)->touchable());
  s.veilTouchable = rig.hub().imgMaskMenu()->touchable();
  return s;
}

// The sounds the game asks for while `action` runs.
std::vector<std::string> soundsOf(HubRig& rig, const std::function<void()>& action) {
  // Remembers the length of the list and returns what was added after it. This relies on the list
  // only growing while the action runs; an empty result means silence.
  const auto before = rig.soundsAskedFor().size();
  action();
  const auto after = rig.soundsAskedFor();
  return {after.begin() + static_cast<std::ptrdiff_t>(before), after.end()};
}

using Names = std::vector<std::string>;

// Checks the whole fan as it stands the given number of frames away from folded, from 0 (folded)
// to 20 (open). Folding runs the same path backwards, so it is checked with falling numbers.
void expectFanAt(HubRig& rig, int frames) {
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE("button " + std::to_string(k));
    const engine::Point corner = cornerOf(*rig.menu().button(k));
    EXPECT_NEAR(corner.x, kStartX + kFanSteps[k - 1][0] * frames, 1e-9);
    EXPECT_NEAR(corner.y, kStartY + kFanSteps[k - 1][1] * frames, 1e-9);
    // Button 1 fades out while the others fade in: 5 frames from folded it has alpha 0.75 and they
    // have 0.25.
    EXPECT_DOUBLE_EQ(rig.menu().button(k)->alpha(), (k == 1 ? 20 - frames : frames) / 20.0);
  }
}

}  // namespace

TEST(Menu, OpensAndFoldsInTwentyFramesWithTouchesOnlyWhereTheyBelong) {
  HubRig rig;
  ASSERT_TRUE(rig.openPage(game::kHair));
  expectFanAt(rig, 0);
  const std::vector<bool> folded{true, false, false, false, false, false, false, false, false};
  EXPECT_EQ(menuState(rig).touchable, folded);
  EXPECT_FALSE(menuState(rig).veilTouchable);

  // The tap itself runs the first frame of the opening, which is why the loop below steps only
  // from frame 2 on.
  EXPECT_EQ(soundsOf(rig, [&] { rig.tapOn(*rig.menu().button(1)); }), Names{"pressmenu"});
  const std::vector<bool> nothing(9, false);
  for (int frame = 1; frame <= 20; ++frame) {
    SCOPED_TRACE("opening frame " + std::to_string(frame));
    if (frame > 1) rig.frames(1);
    expectFanAt(rig, frame);
    // During the run nothing may be touched, neither the buttons nor the veil; touches come back
    // in the twentieth frame, with the fan fully open.
    if (frame < 20) {
      EXPECT_EQ(menuState(rig).touchable, nothing);
      EXPECT_FALSE(menuState(rig).veilTouchable);
    }
  }
  EXPECT_EQ(menuState(rig).touchable,
            (std::vector<bool>{false, true, true, true, true, true, true, true, true}));
  EXPECT_TRUE(menuState(rig).veilTouchable);
  EXPECT_NEAR(cornerOf(*rig.menu().button(6)).y, -2 + 20 * 26.34, 1e-9);
  EXPECT_NEAR(cornerOf(*rig.menu().button(9)).x, 635 - 20 * 19.755, 1e-9);

  EXPECT_EQ(soundsOf(rig, [&] { rig.tapOn(*rig.menu().button(2)); }), Names{"pressmenu"});
  // The tap has again used one frame, so the fan is already at 19 when the loop begins.
  for (int frame = 19; frame >= 0; --frame) {
    SCOPED_TRACE("folding frame " + std::to_string(frame));
    if (frame < 19) rig.frames(1);
    expectFanAt(rig, frame);
    if (frame > 0) {
      EXPECT_EQ(menuState(rig).touchable, nothing);
    }
  }
  EXPECT_EQ(menuState(rig).touchable, folded);
  EXPECT_FALSE(menuState(rig).veilTouchable);
}

// The mark is a half-transparent picture placed directly above the station's button. It is looked
// at halfway through the run, which shows that it moves along with the button.
TEST(Menu, TheCurrentStationsButtonIsDarkenedWhileTheFanIsOpen) {
  struct Case {
    int page;
    int darkened;  // 0: none
  };
  for (const Case c : {Case{game::kHair, 3}, Case{game::kMakeup, 5}, Case{game::kNail, 6}, Case{game::kTravel, 0}}) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    // A new rig for each page, so no mark or open fan is carried over from the case before.
    HubRig rig;
    ASSERT_TRUE(rig.openPage(c.page));
    rig.tapOn(*rig.menu().button(1));
    rig.frames(9);  // ten frames into the open run
    for (int k = 3; k <= 6; ++k) {
      const auto mark = rig.hub().member("maskMenu" + std::to_string(k));
      if (k != c.darkened) {
        // Stations other than the current one have no mark, and on the travel page none of the
        // four has.
        EXPECT_EQ(mark, nullptr) << k;
        continue;
      }
      ASSERT_NE(mark, nullptr);
      const auto& button = rig.menu().button(k);
      // One place higher among the hub's children means directly over its button, with nothing in
      // between.
      EXPECT_EQ(rig.hub().getChildIndex(mark.get()), rig.hub().getChildIndex(button.get()) + 1);
      EXPECT_DOUBLE_EQ(mark->x(), button->x());
      EXPECT_DOUBLE_EQ(mark->y(), button->y());
      EXPECT_DOUBLE_EQ(mark->alpha(), 0.5);
      const auto* picture = dynamic_cast<const engine::Image*>(mark.get());
      // The dark picture is chosen by the page's number, not by the button's, which differs from
      // it in general.
      EXPECT_EQ(picture->texture(),
                game::state().texturetitleAssetBlack->getTexture("mbAll0" + std::to_string(c.page)));
    }
    // Completes the twenty frames, as button 2 takes no touch before the fan is fully open.
    rig.frames(10);
    rig.tapOn(*rig.menu().button(2));
    rig.frames(20);
    for (int k = 3; k <= 6; ++k) EXPECT_EQ(rig.hub().member("maskMenu" + std::to_string(k)), nullptr);
  }
}

TEST(Menu, TheVeilFoldsAnOpenFanButNotAnOpeningOne) {
  HubRig rig;
  ASSERT_TRUE(rig.openPage(game::kHair));
  rig.tapOn(*rig.menu().button(1));
  // With the frame of the tap the fan is six frames into its run, so the veil does not take
  // touches yet.
  rig.frames(5);
  rig.tap(100, 600);  // on the page: the veil is not yet touchable
  rig.frames(20);
  // Had the early tap counted, the fan would be folded by now.
  ASSERT_TRUE(rig.menu().isOpen());
  EXPECT_FALSE(rig.menu().isFanMoving());

  EXPECT_EQ(soundsOf(rig, [&] { rig.tap(100, 600); }), Names{});  // the veil folds without a sound
  EXPECT_FALSE(rig.menu().isOpen());
  // One frame ran with the tap; these 19 bring the fan back to the start.
  rig.frames(19);
  EXPECT_NEAR(cornerOf(*rig.menu().button(6)).y, kStartY, 1e-9);
  EXPECT_TRUE(rig.menu().button(1)->touchable());
}

TEST(Menu, StationButtonsChangePagesButTheCurrentOneOnlySounds) {
  HubRig rig;
  ASSERT_TRUE(rig.openPage(game::kHair));
  rig.tapOn(*rig.menu().button(1));
  rig.frames(20);

  EXPECT_EQ(soundsOf(rig, [&] { rig.tapOn(*rig.menu().button(3)); }), Names{"press"});  // hair, the page shown
  // Long enough for a page change to show itself if the tap had started one.
  rig.frames(60);
  EXPECT_EQ(game::state().nowPage, game::kHair);
  EXPECT_TRUE(rig.menu().isOpen());

  EXPECT_EQ(soundsOf(rig, [&] { rig.tapOn(*rig.menu().button(5)); }), Names{"press"});  // makeup
  EXPECT_EQ(game::state().goPage, game::kMakeup);
  rig.frames(10);
  EXPECT_TRUE(rig.menu().isOpen());  // the fan stays open under the wait cover
  ASSERT_TRUE(rig.framesUntil([&] { return game::state().nowPage == game::kMakeup; }));
  // The new page gets a new menu, so button 1 may be absent for a while; it is tested for null
  // before its touchability is read.
  ASSERT_TRUE(rig.framesUntil([&] { return rig.menu().button(1) && rig.menu().button(1)->touchable(); }));
  EXPECT_FALSE(rig.menu().isOpen());
  EXPECT_DOUBLE_EQ(rig.menu().button(2)->alpha(), 0);
}

TEST(Menu, ThePulseRunsTenUpTenDownAndAStopLetsTheCycleFinish) {
  HubRig rig;
  ASSERT_TRUE(rig.openPage(game::kHair));
  const auto& button = rig.menu().button(1);
  auto scaleAfterFrame = [&] {
    rig.frames(1);
    return button->scaleX();
  };
  rig.hub().dispatchEventWith(game::hubevents::kPlayAnimate);
  // If the second request added a second run, the scale would grow by more than 0.01 a frame and
  // the comparison below would fail.
  rig.hub().dispatchEventWith(game::hubevents::kPlayAnimate);  // a second play keeps the pace
  std::vector<double> cycle;
  for (int i = 0; i < 22; ++i) cycle.push_back(scaleAfterFrame());
  std::vector<double> expected;
  for (int i = 1; i <= 10; ++i) expected.push_back(1 + i * 0.01);
  expected.push_back(1.1);
  for (int i = 9; i >= 0; --i) expected.push_back(1 + i * 0.01);
  expected.push_back(1);
  ASSERT_EQ(cycle.size(), expected.size());
  for (size_t i = 0; i < cycle.size(); ++i) EXPECT_DOUBLE_EQ(cycle[i], expected[i]) << "frame " << i + 1;
  EXPECT_DOUBLE_EQ(button->scaleY(), 1);

  // Goes five frames into the next cycle, so that the stop comes in the middle of the rise.
  for (int i = 0; i < 5; ++i) rig.frames(1);
  EXPECT_DOUBLE_EQ(button->scaleX(), 1.05);
  rig.hub().dispatchEventWith(game::hubevents::kStopAnimate);
  // That is 17 frames, the rest of the 22 after the 5 already run.
  rig.frames(5 + 1 + 10 + 1);  // on up to 1.1, the turn, down to 1, the turn
  EXPECT_DOUBLE_EQ(button->scaleX(), 1);
  EXPECT_FALSE(rig.menu().buttonPulse().isRunning());
  // More frames without any change show that no new cycle has begun.
  rig.frames(10);
  EXPECT_DOUBLE_EQ(button->scaleX(), 1);
}

TEST(Menu, APulseRequestWithoutAMenuDoesNothingAndANewMenuStartsAtScaleOne) {
  HubRig rig;
  // The request is dropped and not kept for later: the pulse is still not running some frames on.
  rig.hub().dispatchEventWith(game::hubevents::kPlayAnimate);  // on the title: no menu
  rig.frames(5);
  EXPECT_FALSE(rig.menu().buttonPulse().isRunning());

  ASSERT_TRUE(rig.openPage(game::kHair));
  rig.hub().dispatchEventWith(game::hubevents::kPlayAnimate);
  // Leaves the button at 1.04 when the page changes; neither that scale nor the running pulse may
  // pass to the new menu.
  rig.frames(4);
  ASSERT_TRUE(rig.openPage(game::kHairColor));
  EXPECT_DOUBLE_EQ(rig.menu().button(1)->scaleX(), 1);
  rig.frames(5);
  EXPECT_DOUBLE_EQ(rig.menu().button(1)->scaleX(), 1);
}

TEST(Menu, ATeardownTakesTheMenuThePopupAndTheBarAwayAndTheReturnHasAFoldedMenu) {
  HubRig rig;
  ASSERT_TRUE(rig.openPage(game::kHair));
  // The popup, the travel bar and a half-open fan are all there at the teardown, so each has
  // something to clean up.
  rig.menu().camera().playcamera();
  rig.menu().travelBar().createTravelBar();
  rig.tapOn(*rig.menu().button(1));
  rig.frames(5);
  // Taken as a weak pointer so that the test does not itself keep the picture alive beyond the
  // teardown.
  const std::weak_ptr<engine::Bitmap> picture = rig.menu().camera().popup().picture();

  rig.hub().delAll();
  EXPECT_EQ(rig.hub().numChildren(), 0);
  EXPECT_FALSE(rig.menu().exists());
  EXPECT_FALSE(rig.menu().travelBar().exists());
  EXPECT_EQ(rig.menu().camera().flash(), nullptr);
  EXPECT_TRUE(picture.expired());
  // More than a full run of the fan, so a step still registered for the half-open fan would get
  // its turn here.
  rig.frames(30);  // nothing of the menu's frame work is left to run

  rig.hub().reStart();
  // The restart goes back to the page that was left. The menu's existence is tested first, because
  // its button is used right after.
  ASSERT_TRUE(rig.framesUntil([&] {
    return game::state().nowPage == game::kHair && rig.menu().exists() && rig.menu().button(1)->touchable();
  }));
  EXPECT_FALSE(rig.menu().isOpen());
  EXPECT_FALSE(rig.menu().travelBar().exists());
  EXPECT_EQ(rig.menu().camera().popup().stage(), game::CameraPopup::Stage::Closed);
}
