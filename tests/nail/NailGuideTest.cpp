// The nail tutorial: a sub-guide per tool page with its own flag, the step
// after a pick, the all-or-nothing tool lock, and the endings without a flag.
#include <gtest/gtest.h>

#include "game/core/SharedState.h"
#include "game/pages/nail/NailLayout.h"
#include "tests/nail/NailRig.h"

using namespace game;
using namespace game::nail;
using nailtest::NailRig;

namespace {

// The nail page keeps its six guide flags in entry 5, one for each sub-guide.
bool flag(int index) { return state().allGuide[5].flags[index]; }

// An overlay without a caption reads as an empty string.
std::string caption(const Nail& page) {
  const auto& text = page.guide().overlay().caption();
  return text ? text->text() : "";
}

// How many of the seven tool buttons take touches.
int touchableTools(const Nail& page) {
  // Each button adds 0 or 1, so 0 means a full lock and kToolCount none; a number between would
  // show a partial lock.
  int count = 0;
  for (int tool = 1; tool <= kToolCount; ++tool) count += page.member("btntool" + std::to_string(tool))->touchable();
  return count;
}

TEST(NailGuide, TheLengthStepEndsAtTheFirstNailTouchEvenWithoutAPick) {
  NailRig rig(1366, true);
  ASSERT_TRUE(rig.open());
  const Nail& page = rig.page();
  EXPECT_TRUE(page.guide().showing());
  EXPECT_EQ(page.guide().step(), 0);
  EXPECT_EQ(caption(page), "Tap to select nail length");
  // On the 1366 stage r2 is (1366 - 1024) / 2 = 171, and it enters the sum twice, which gives 948.
  EXPECT_DOUBLE_EQ(page.guide().overlay().caption()->y(), 686 + 171 - 80 + 171);
  EXPECT_EQ(touchableTools(page), 0);
  // The dim layer is a child of the hub, not of the page, so it is looked up there by name.
  EXPECT_EQ(rig.rig().hub().getChildByName("guideLayer").get(), page.guide().overlay().layerImage().get());

  const int before = page.hands().nail(0).currentFrame();
  rig.tap(rig.nail(0));
  EXPECT_FALSE(page.guide().showing());
  EXPECT_TRUE(flag(0));
  EXPECT_FALSE(flag(1));
  // The touch ended the guide, but with no item picked the nail keeps its value.
  EXPECT_EQ(page.hands().nail(0).currentFrame(), before);
  EXPECT_EQ(touchableTools(page), kToolCount);
  EXPECT_FALSE(rig.rig().hub().getChildByName("guideLayer"));
}

TEST(NailGuide, APickShowsTheNailStepAndANailChangeEndsIt) {
  NailRig rig(1024, true);
  ASSERT_TRUE(rig.open());
  const Nail& page = rig.page();
  rig.pick(1);
  EXPECT_EQ(page.guide().step(), NailGuide::kAfterLengthPick);
  EXPECT_EQ(caption(page), "Tap on each nail to change");
  EXPECT_EQ(touchableTools(page), 0) << "the lock stays while the guide runs";
  rig.tap(rig.nail(4));
  EXPECT_FALSE(page.guide().showing());
  EXPECT_TRUE(flag(0));
  // 44 is 30 for the second polish set, 10 for the picked length 1 and 4 for the colour the nail
  // already had.
  EXPECT_EQ(page.hands().nail(4).currentFrame(), 44);

  // The polish guide on the next tool, in Thai.
  state().mainlng = "th";
  // The language changes while the page is open, and the next step shown already uses it.
  rig.changeTool(kPolishB);
  EXPECT_EQ(page.guide().step(), 1);
  EXPECT_EQ(caption(page), "แตะเพื่อเลือกสีทาเล็บ");
  rig.pick(0);
  EXPECT_EQ(page.guide().step(), NailGuide::kAfterPolishPick);
  rig.tap(rig.nail(4));
  EXPECT_TRUE(flag(1));
  // Item 0 of the second set on a nail of length 1 gives 30 + 10 + 0 = 40.
  EXPECT_EQ(page.hands().nail(4).currentFrame(), 40);
}

TEST(NailGuide, MovingAWornRingEndsTheDisplayWithoutAFlag) {
  NailRig rig(1024, true);
  // With the length flag set the page opens without a guide, so the tool buttons are free for the
  // change to polish.
  state().allGuide[5].flags[0] = true;
  state().look(1).ring[1] = 2;
  ASSERT_TRUE(rig.open());
  const Nail& page = rig.page();
  EXPECT_FALSE(page.guide().showing()) << "the length flag is set";
  rig.changeTool(kPolishA);
  ASSERT_TRUE(page.guide().showing());
  rig.drag(rig.wornRing(1), rig.ring(6));
  EXPECT_FALSE(page.guide().showing());
  EXPECT_FALSE(flag(1));
  EXPECT_EQ(touchableTools(page), kToolCount);
  // Both polish tools share sub-guide 1, so the other one shows it too while its flag is clear.
  rig.changeTool(kPolishB);
  EXPECT_EQ(page.guide().step(), 1) << "it shows again";
}

TEST(NailGuide, EachToolPageEndsItsOwnSubGuide) {
  NailRig rig(1024, true);
  state().allGuide[5].flags[0] = true;
  ASSERT_TRUE(rig.open());
  const Nail& page = rig.page();

  rig.changeTool(kRings);
  EXPECT_EQ(page.guide().step(), 3);
  EXPECT_EQ(page.guide().overlay().picture()->x(), 23.15);
  // A ring dropped on a finger ends this sub-guide with its flag set, unlike moving a ring that
  // was already worn.
  rig.drag(rig.item(10), rig.ring(2));
  EXPECT_TRUE(flag(3));

  rig.changeTool(kRemover);
  EXPECT_EQ(page.guide().step(), 5);
  EXPECT_EQ(caption(page), "Rub on each nail to delete sticker or nail polish");
  const engine::Point at = rig.nail(0);
  rig.harness().down(at.x, at.y);
  rig.frames(1);
  // Nineteen moves leave the guide up; the twentieth and the release end it. The change in y keeps
  // one move from landing where the last one did.
  for (int i = 0; i < 19; ++i) {
    rig.harness().move(at.x, at.y + i % 2);
    rig.frames(1);
  }
  EXPECT_TRUE(page.guide().showing());
  rig.harness().move(at.x, at.y + 3);
  rig.frames(1);
  rig.harness().up(at.x, at.y);
  rig.frames(1);
  EXPECT_TRUE(flag(5));
  // Flag 0 was set at the start, 3 and 5 by the ring and the remover; the sub-guides that were not
  // opened stay false.
  EXPECT_EQ(state().allGuide[5].flags, (std::vector<bool>{true, false, false, true, false, true}));
}

// The live pictures of an open nail page, with the remover's flag set or not.
int livePicturesWithRemoverFlag(bool set) {
  NailRig rig;
  state().allGuide[5].flags[5] = set;
  EXPECT_TRUE(rig.open());
  EXPECT_FALSE(rig.page().guide().showing());
  return engine::TextureStorage::liveCount();
}

TEST(NailGuide, WithEveryFlagSetNothingShowsAndNoGuidePictureLoads) {
  // A clear remover flag costs exactly one more live picture. Each call's rig is gone before the
  // other call starts, so the order of the two does not matter.
  EXPECT_EQ(livePicturesWithRemoverFlag(false), livePicturesWithRemoverFlag(true) + 1);
  NailRig rig;
  ASSERT_TRUE(rig.open());
  rig.changeTool(kRemover);
  EXPECT_FALSE(rig.page().guide().showing());
  EXPECT_EQ(touchableTools(rig.page()), kToolCount);
}

}  // namespace
