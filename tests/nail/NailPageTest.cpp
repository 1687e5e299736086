// The nail page's frame: the hands built from the look in their stacking
// order, the look written back from them, pads and pillow, teardown.
#include <gtest/gtest.h>

#include "engine/runtime/StoredRecord.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/pages/nail/NailLayout.h"
#include "tests/nail/NailRig.h"

using namespace game;
using namespace game::nail;
using nailtest::NailRig;

namespace {

// Later children are drawn above earlier ones, so comparing this list checks the stacking as well
// as the names.
std::vector<std::string> childNames(const engine::Container& container) {
  std::vector<std::string> names;
  for (const auto& child : container.children()) names.push_back(child->name());
  return names;
}

// The names come in finger order, the same order as the arrays of the look.
std::vector<std::string> fingerNames(const std::string& prefix) {
  std::vector<std::string> names;
  for (int i = 0; i < kFingers; ++i) names.push_back(prefix + fingerName(i));
  return names;
}

// Mixes bare nails (60 to 62) with both polish sets, and worn things with empty places. In the
// other three arrays 0 means nothing worn and n shows frame n - 1, so ring 11 and sticker 10 reach
// the last frames used, 10 and 9.
CharacterLook sampleLook() {
  CharacterLook look = CharacterLook::defaults(1);
  look.nail = {60, 61, 62, 29, 30, 0, 54, 57, 12, 45};
  look.ring = {0, 11, 1, 0, 5, 0, 0, 0, 2, 0};
  look.sticker = {10, 0, 0, 1, 0, 3, 0, 0, 0, 0};
  look.bracelet = {0, 11};
  return look;
}

TEST(NailPage, BuildsTheHandsFromTheLookInStackingOrder) {
  NailRig rig;
  state().look(1) = sampleLook();
  ASSERT_TRUE(rig.open());
  EXPECT_EQ(rig.rig().hubEvents(), std::vector<std::string>{hubevents::kLoadingComplete});
  const Nail& page = rig.page();

  // The list runs from back to front. The tool buttons come in slot order from kToolOfSlot, not in
  // order of their tool numbers.
  std::vector<std::string> expected = {"imgNailBG", "pad1", "pad2", "pillow", "imgHand", "imgNailBar2", "imgNailBar"};
  for (int tool : kToolOfSlot) expected.push_back("btntool" + std::to_string(tool));
  for (const char* name : {"bleft", "bright", "imgSelectMain"}) expected.push_back(name);
  for (const auto& name : fingerNames("nail")) expected.push_back(name);
  // The bar lies above the nails but below the stickers, bracelets and rings, so a worn thing is
  // drawn over it.
  expected.push_back("sprBar");
  for (const auto& name : fingerNames("sticker")) expected.push_back(name);
  expected.insert(expected.end(), {"braceletL", "braceletR"});
  for (const auto& name : fingerNames("ring")) expected.push_back(name);
  expected.push_back("imgMask2");
  EXPECT_EQ(childNames(page), expected);

  const CharacterLook look = sampleLook();
  for (int i = 0; i < kFingers; ++i) {
    const MyMovie& nail = page.hands().nail(i);
    EXPECT_EQ(nail.currentFrame(), look.nail[i]) << i;
    // The nail values 0 to 62 need 63 frames. A finger's clip has twice as many because its prefix
    // also matches the thumb frames, but the values stay in the first half.
    EXPECT_EQ(nail.numFrames(), isThumb(i) ? 63 : 126) << "a finger's prefix also takes the thumb frames";
    EXPECT_EQ(page.hands().ring(i).visible(), look.ring[i] != 0) << i;
    // The max keeps an empty place at frame 0, where 0 - 1 would give -1; such a ring is hidden
    // anyway.
    EXPECT_EQ(page.hands().ring(i).currentFrame(), std::max(look.ring[i] - 1, 0)) << i;
    EXPECT_EQ(page.hands().sticker(i).visible(), look.sticker[i] != 0) << i;
    EXPECT_EQ(page.hands().sticker(i).currentFrame(), std::max(look.sticker[i] - 1, 0)) << i;
  }
  EXPECT_FALSE(page.hands().bracelet(0).visible());
  EXPECT_EQ(page.hands().bracelet(1).currentFrame(), 10);
  // Mirrored and turned by the table, thumbs' stickers smaller.
  EXPECT_DOUBLE_EQ(page.hands().nail(0).scaleX(), -0.7425);
  EXPECT_DOUBLE_EQ(page.hands().nail(0).rotation(), 8 * kDegree);
  EXPECT_DOUBLE_EQ(page.hands().sticker(4).scaleY(), 0.8);
  EXPECT_DOUBLE_EQ(page.hands().ring(9).rotation(), 168 * kDegree);
}

// Values the stored game would have refused never reach past a clip's frames.
TEST(NailPage, OutOfRangeValuesStayWithinTheFrames) {
  NailRig rig;
  // The values go in before the page opens, as the hands are built from the look at that time.
  state().look(1).nail[0] = 99;
  state().look(1).nail[1] = -4;
  state().look(1).ring[0] = 40;
  state().look(1).sticker[0] = 25;
  ASSERT_TRUE(rig.open());
  // 99 comes down to 62, the highest nail value, and -4 comes up to 0. Ring 40 and sticker 25 end
  // at frames 10 and 9.
  EXPECT_EQ(rig.page().hands().nail(0).currentFrame(), 62);
  EXPECT_EQ(rig.page().hands().nail(1).currentFrame(), 0);
  EXPECT_EQ(rig.page().hands().ring(0).currentFrame(), 10);
  EXPECT_EQ(rig.page().hands().sticker(0).currentFrame(), 9);
}

TEST(NailPage, TheLookRoundTripsThroughASave) {
  const CharacterLook look = sampleLook();
  {
    NailRig rig(1366);
    state().look(1) = look;
    ASSERT_TRUE(rig.open());
    // With the look in the state overwritten, the page's hands are the only place the sample can
    // come back from at the teardown.
    state().look(1) = CharacterLook::defaults(1);
    rig.takeDown();
    EXPECT_EQ(state().look(1), look);
    // The state is emptied, so the values checked after this must come from the stored record that
    // MyShare::checks() reads.
    state() = SharedState{};
    MyShare::checks();
    EXPECT_EQ(state().look(1).nail, look.nail);
    EXPECT_EQ(state().look(1).ring, look.ring);
    EXPECT_EQ(state().look(1).sticker, look.sticker);
    EXPECT_EQ(state().look(1).bracelet, look.bracelet);
  }
}

TEST(NailPage, TeardownWhileLoadingLeavesTheLookAlone) {
  NailRig rig;
  state().look(1) = sampleLook();
  // The page goes straight onto the stage because open() would run frames until it is ready, and
  // this test needs it unfinished.
  auto page = std::make_shared<Nail>();
  // Shown, then taken down after a few loads, before the build.
  state().look(1).nail[0] = 61;
  rig.harness().stage().addChild(page);
  rig.frames(3);
  EXPECT_FALSE(page->built());
  // 33 differs from both earlier values, 60 and 61, so a write from the unbuilt page would show.
  state().look(1).nail[0] = 33;
  page->removeAsset();
  EXPECT_EQ(state().look(1).nail[0], 33);
}

// Pads and pillow: a tap off the hands advances a design; six bring it back.
TEST(NailPage, PadsAndPillowCycleByWhereTheTapLands) {
  for (double height : {1024.0, 1366.0}) {
    NailRig rig(height);
    ASSERT_TRUE(rig.open());
    const Nail& page = rig.page();
    auto* pad1 = static_cast<MyMovie*>(page.getChildByName("pad1").get());
    auto* pad2 = static_cast<MyMovie*>(page.getChildByName("pad2").get());
    auto* pillow = static_cast<MyMovie*>(page.getChildByName("pillow").get());
    auto padDesign = [&] { return pad1->visible() ? pad1->currentFrame() : 4 + pad2->currentFrame(); };
    rig.newSounds();

    struct Case {
      double x, pageY;
      int padSteps, pillowSteps;
    } cases[] = {
        {20, 10, 0, 1},     // the pillow, inside its corner
        {15, 300, 0, 1},    // the pillow, above its line (which moves down with the page)
        {740, 300, 1, 0},   // the pillow beyond x 725: the pad
        {20, 380, 1, 0},    // on the pad below the pillow's line
        {400, 250, 0, 0},   // on a palm
        {100, 440, 0, 0},   // on a nail
        {100, 100, 0, 0},   // on a wrist
        {740, 50, 0, 0},    // the corner shield
    };
    for (const auto& c : cases) {
      const int padBefore = padDesign(), pillowBefore = pillow->currentFrame();
      rig.tap(rig.pagePoint(c.x, c.pageY));
      EXPECT_EQ(padDesign(), (padBefore + c.padSteps) % 6) << c.x << "," << c.pageY;
      EXPECT_EQ(pillow->currentFrame(), (pillowBefore + c.pillowSteps) % 6) << c.x << "," << c.pageY;
    }
    EXPECT_EQ(rig.newSounds(), std::vector<std::string>(4, "changepad"));

    for (int i = 0; i < 5; ++i) rig.tap(rig.pagePoint(20, 380));
    EXPECT_EQ(padDesign(), 1) << "six steps from design 1 bring it back";
    EXPECT_TRUE(pad1->visible());
    EXPECT_FALSE(pad2->visible());
    for (int i = 0; i < 4; ++i) rig.tap(rig.pagePoint(20, 10));
    EXPECT_EQ(pillow->currentFrame(), 0);
    if (height > 1024) {
      // Above the page's top edge the pad changes.
      rig.tap({20, 20});
      EXPECT_EQ(padDesign(), 2);
      rig.tap({100, 20});
      EXPECT_EQ(padDesign(), 2) << "the wrists reach up past the page's top";
    }
  }
}

}  // namespace
