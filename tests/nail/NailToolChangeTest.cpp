// The nail page's tool change: the bar's slide, the strips and their order,
// the shield, the remover's lowered bar, the arrows and the picks.
#include <gtest/gtest.h>

#include "game/core/SharedState.h"
#include "game/pages/nail/NailLayout.h"
#include "tests/nail/NailRig.h"

using namespace game;
using namespace game::nail;
using nailtest::NailRig;

namespace {

// Follows a tool change on the nail page from the press until the shield goes, then checks what
// the new strip holds and how it scrolls and picks. Most checks rest on one sequence: the press
// shields the page, the strip holder slides down, the strip's items are replaced, and the holder
// slides up again. The remover stops after the downward half, so leaving it needs only the upward
// one. Touches meant for the new strip have to wait until the shield is off.
struct SlideRecord {
  int downFrames = 0, upFrames = 0;
  bool shieldedThroughout = true;
};

// Nothing on the page above `shield` takes touches.
bool nothingTouchableAbove(const Nail& page, const engine::DisplayObject& shield) {
  // A higher child index lies further in front, so the scan starts just after the shield. Children
  // in front of it are allowed as long as they take no touches.
  for (int i = page.getChildIndex(&shield) + 1; i < page.numChildren(); ++i) {
    if (page.getChildAt(i)->touchable()) return false;
  }
  return true;
}

// Presses a tool and follows the strip holder frame by frame until the shield
// goes, noting whether it lay over everything that takes touches all along.
SlideRecord followChange(NailRig& rig, int tool) {
  // Larger y is lower on the stage, so a growing holder y counts as a frame down and a shrinking
  // one as a frame up; frames where it rests count as neither. The 200 frames are only a cap, so
  // that a shield that stays on ends in failed counts and not in an endless loop.
  SlideRecord record;
  const engine::DisplayObject& holder = *rig.page().strip()->holder();
  double last = holder.y();
  rig.harness().down(rig.toolButton(tool).x, rig.toolButton(tool).y);
  rig.harness().up(rig.toolButton(tool).x, rig.toolButton(tool).y);
  for (int frame = 0; frame < 200; ++frame) {
    rig.frames(1);
    if (holder.y() > last) ++record.downFrames;
    if (holder.y() < last) ++record.upFrames;
    last = holder.y();
    // This comes after the counting, so the frame that ends the change is still recorded, and
    // before the imgMask lookup, so that its result is dereferenced only while the page is
    // shielded.
    if (!rig.page().shielded()) break;
    if (!nothingTouchableAbove(rig.page(), *rig.page().getChildByName("imgMask"))) record.shieldedThroughout = false;
  }
  return record;
}

std::vector<std::string> stripNames(const Nail& page) {
  std::vector<std::string> names;
  for (const auto& child : page.strip()->strip()->children()) names.push_back(child->name());
  return names;
}

TEST(NailToolChange, SlideFramesFollowTheStageHeight) {
  struct Case {
    double height;
    int frames;
  } cases[] = {{1024, 15}, {1366, 23}};
  for (const auto& c : cases) {
    NailRig rig(c.height);
    ASSERT_TRUE(rig.open());
    const SlideRecord record = followChange(rig, kPolishA);
    EXPECT_EQ(record.downFrames, c.frames) << c.height;
    EXPECT_EQ(record.upFrames, c.frames) << c.height;
    EXPECT_TRUE(record.shieldedThroughout) << c.height;
    EXPECT_FALSE(rig.page().shielded());
    // The holder's resting y is the same at both stage heights, while the lower bar and the arrows
    // rest r2 further down.
    EXPECT_DOUBLE_EQ(rig.page().strip()->holder()->y(), kHolderY);
    EXPECT_DOUBLE_EQ(rig.page().getChildByName("imgNailBar2")->y(), kMinorBarY + rig.r2());
    EXPECT_DOUBLE_EQ(rig.page().getChildByName("bright")->y(), kArrowY + rig.r2());
  }
}

TEST(NailToolChange, TheOpenToolSaysWrongAndAChangeRestacksTheLowerBar) {
  NailRig rig;
  ASSERT_TRUE(rig.open());
  rig.newSounds();
  rig.tap(rig.toolButton(kLength));
  EXPECT_EQ(rig.newSounds(), std::vector<std::string>{"wrong"});
  EXPECT_FALSE(rig.page().shielded());
  EXPECT_DOUBLE_EQ(rig.page().getChildByName("imgSelectMain")->x(), 10);
  EXPECT_DOUBLE_EQ(rig.page().getChildByName("imgSelectMain")->y(), 878) << "the press moves it 9 below its first place";

  rig.tap(rig.toolButton(kRings));
  EXPECT_EQ(rig.newSounds(), (std::vector<std::string>{"press", "pressmenu"}));
  EXPECT_TRUE(rig.page().shielded());
  const Nail& page = rig.page();
  // Read while the change is still running. On a fresh page only imgNailBar2 lies directly under
  // imgNailBar, and sprBar and the arrows are in front of both; the change gathers all four right
  // behind imgNailBar, so the sliding parts pass behind it.
  const int bar = page.getChildIndex(page.getChildByName("imgNailBar").get());
  EXPECT_EQ(page.getChildAt(bar - 1)->name(), "bleft");
  EXPECT_EQ(page.getChildAt(bar - 2)->name(), "bright");
  EXPECT_EQ(page.getChildAt(bar - 3)->name(), "sprBar");
  EXPECT_EQ(page.getChildAt(bar - 4)->name(), "imgNailBar2");
  // The marker's x is the button's slot times the pitch plus 10: slot 0 for the length tool above,
  // slot 4 for the rings.
  EXPECT_DOUBLE_EQ(page.getChildByName("imgSelectMain")->x(), 4 * kToolPitch + 10);
}

TEST(NailToolChange, StripsLoadTheirItemsInOrder) {
  NailRig rig;
  ASSERT_TRUE(rig.open());
  struct Case {
    int page;
    std::vector<int> order;
    double firstX, pitch, y;
    double background;  // a tenth of the listed width, cut to whole units, drawn at x10
  } cases[] = {
      {kLength, {0, 1, 2}, 76, 167.5, 45, 600},
      {kPolishB, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 32, 116, 30, 1170},
      {kBracelets, {10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 12, 197, 30, 2160},
      {kRings, {10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 26, 114, 55, 1280},
      {kStickers, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 26, 115.5, 40, 1170},
  };
  for (const auto& c : cases) {
    // The page opens on the length strip, and pressing the open tool changes nothing, so the first
    // case goes without a press.
    if (c.page != kLength) rig.changeTool(c.page);
    std::vector<std::string> expected{"imgBGBar"};
    for (int item : c.order) expected.push_back("btnsub" + std::to_string(item + 1));
    expected.push_back("imgSelectSub");
    EXPECT_EQ(stripNames(rig.page()), expected) << c.page;
    for (size_t slot = 0; slot < c.order.size(); ++slot) {
      const engine::Button* item = rig.page().strip()->item(c.order[slot]);
      // Places go by slot and not by item number. On the rings strip item 10 takes slot 0 at x 26,
      // and item 0 follows in slot 1 at 26 + 114 = 140.
      EXPECT_DOUBLE_EQ(item->x(), c.firstX + c.pitch * slot);
      EXPECT_DOUBLE_EQ(item->y(), c.y);
    }
    EXPECT_DOUBLE_EQ(rig.page().strip()->strip()->getChildByName("imgBGBar")->width(), c.background) << c.page;
    EXPECT_FALSE(rig.page().getChildByName("bleft")->visible());
    EXPECT_EQ(rig.page().getChildByName("bright")->visible(), c.page != kLength);
  }
}

TEST(NailToolChange, TheRemoverLeavesTheBarDownAndLeavingItOnlySlidesUp) {
  for (double height : {1024.0, 1366.0}) {
    NailRig rig(height);
    ASSERT_TRUE(rig.open());
    const int frames = height > 1024 ? 23 : 15;
    SlideRecord record = followChange(rig, kRemover);
    EXPECT_EQ(record.downFrames, frames);
    EXPECT_EQ(record.upFrames, 0);
    EXPECT_TRUE(record.shieldedThroughout);
    EXPECT_EQ(rig.page().strip()->strip()->numChildren(), 0) << "the remover has no strip items";
    EXPECT_FALSE(rig.page().getChildByName("bright")->visible());
    // The next change starts from this lowered position, which is why it records no frames down.
    EXPECT_GE(rig.page().strip()->holder()->y(), kBarDownLine + rig.r2());

    record = followChange(rig, kStickers);
    EXPECT_EQ(record.downFrames, 0);
    EXPECT_EQ(record.upFrames, frames);
    EXPECT_TRUE(record.shieldedThroughout);
    EXPECT_DOUBLE_EQ(rig.page().strip()->holder()->y(), kHolderY);
  }
}

TEST(NailToolChange, TheShieldTakesTouchesDuringTheSlide) {
  NailRig rig;
  ASSERT_TRUE(rig.open());
  rig.tap(rig.toolButton(kPolishA));
  // The shortest slide takes 15 frames each way, so three frames in, the shield is still up.
  rig.frames(3);
  ASSERT_TRUE(rig.page().shielded());
  rig.newSounds();
  rig.tap(rig.toolButton(kRings));   // a second press
  rig.tap(rig.pagePoint(20, 380));   // a pad tap
  EXPECT_TRUE(rig.newSounds().empty());
  // Waiting the change out shows that the second press was dropped and not kept for later.
  rig.harness().framesUntil([&] { return !rig.page().shielded(); });
  EXPECT_EQ(rig.page().toolPage(), kPolishA);
}

TEST(NailToolChange, ArrowsStepToTheirLimitWhileSwipesReachFurther) {
  NailRig rig;
  ASSERT_TRUE(rig.open());
  rig.changeTool(kRings);
  const auto& strip = *rig.page().strip()->strip();
  auto* right = rig.page().getChildByName("bright").get();
  int steps = 0;
  while (right->visible() && steps < 20) {
    rig.tap({right->x() + 20, right->y() + 40});
    EXPECT_TRUE(rig.page().shielded()) << "an arrow step shields the page";
    // Lets the step finish and the shield come off, as the next tap would otherwise land on the
    // shield. Each step is one ring pitch, so five of them end at 5 * 114 = 570.
    rig.frames(11);
    ++steps;
  }
  EXPECT_EQ(steps, 5);
  EXPECT_NEAR(strip.x(), -570, 1e-9);
  EXPECT_FALSE(rig.page().shielded());
  EXPECT_TRUE(rig.page().getChildByName("bleft")->visible());

  // A long swipe goes on to the end of the strip's contents, past the background.
  rig.drag({500, 780}, {100, 780}, 8);
  rig.frames(120);
  EXPECT_LE(strip.x(), -680);
  EXPECT_NEAR(strip.x(), StripTable::kWindowWidth - strip.width(), 0.2);
}

TEST(NailToolChange, PicksNeedATapOnThePolishStripsButNotOnTheLengthStrip) {
  NailRig rig;
  ASSERT_TRUE(rig.open());
  // Length: a touch that starts on an item picks it wherever it ends.
  const engine::Point third = rig.item(2);
  rig.drag(third, {third.x - 200, third.y - 100});
  // picked() is the item number plus one, with 0 for no pick, so item 2 reads as 3.
  EXPECT_EQ(rig.page().picked(), 3);
  EXPECT_EQ(rig.page().strip()->marker()->alpha(), 1);

  rig.changeTool(kPolishA);
  EXPECT_EQ(rig.page().picked(), 0) << "a tool change forgets the pick";
  EXPECT_EQ(rig.page().strip()->marker()->alpha(), 0);
  const engine::Point second = rig.item(1);
  rig.drag(second, {second.x + 11, second.y}, 1);
  EXPECT_EQ(rig.page().picked(), 0) << "11 units of travel cancel a pick";
  rig.frames(60);
  // The item's point is read again because the drag before may have moved the strip under it.
  const engine::Point again = rig.item(1);
  // Ten units across still pick although the touch also travels 40 down: only sideways travel,
  // which could be a swipe of the strip, cancels.
  rig.drag(again, {again.x + 10, again.y + 40}, 1);
  EXPECT_EQ(rig.page().picked(), 2);
  const engine::Button* item = rig.page().strip()->item(1);
  EXPECT_DOUBLE_EQ(rig.page().strip()->marker()->x(), item->x() - 20);
  EXPECT_DOUBLE_EQ(rig.page().strip()->marker()->y(), item->y() - 40);
}

}  // namespace
