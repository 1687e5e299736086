// Polish, length and the remover on the nail page.
#include <gtest/gtest.h>

#include "game/core/SharedState.h"
#include "game/pages/nail/NailLayout.h"
#include "game/pages/nail/NailValue.h"
#include "tests/nail/NailRig.h"

using namespace game;
using namespace game::nail;
using nailtest::NailRig;

namespace {

// Drives the nail page by touch and reads the outcome from the nail's current frame, the stored
// look and the sounds started. One number per nail holds both its colour and its length; the first
// test pins that arithmetic on plain values, and the later ones rely on it for the frames they
// expect. Polish and length need an item picked after the tool is opened, then a tap on a nail.
// The remover needs no pick and counts moves within one touch.
TEST(NailValue, DecodesAndChangesValues) {
  struct Case {
    int value, length;
    bool polished;
  } decoded[] = {{60, 0, false}, {61, 1, false}, {62, 2, false}, {29, 2, true}, {30, 0, true}, {54, 2, true}, {0, 0, true}};
  for (const auto& c : decoded) {
    EXPECT_EQ(lengthOf(c.value), c.length) << c.value;
    EXPECT_EQ(isPolished(c.value), c.polished) << c.value;
  }
  // A polished value is 30 times the second argument, plus 10 times the length, plus the item:
  // length 1 with 1 and 4 gives 30 + 10 + 4 = 44. Values 60 to 62 are bare nails of length 0 to 2,
  // so a wipe keeps the length.
  EXPECT_EQ(polished(61, 1, 4), 44);
  EXPECT_EQ(lengthened(44, 2), 54);
  EXPECT_EQ(lengthened(61, 2), 62);
  EXPECT_EQ(lengthened(17, 0), 7);
  EXPECT_EQ(polished(57, 0, 9), 29);
  EXPECT_EQ(wiped(44), 61);
}

TEST(NailPolish, APickedItemChangesTheTouchedNailAndSaves) {
  NailRig rig;
  ASSERT_TRUE(rig.open());
  struct Case {
    int tool, item, before, after;
  } cases[] = {
      {kPolishB, 4, 61, 44},
      {kLength, 2, 44, 54},
      {kLength, 2, 61, 62},
      {kLength, 0, 57, 37},
      {kPolishA, 3, 54, 23},
      {kPolishA, 0, 0, 0},  // unchanged, still stored
  };
  const Nail& page = rig.page();
  for (const auto& c : cases) {
    if (page.toolPage() != c.tool) rig.changeTool(c.tool);
    rig.pick(c.item);
    const int finger = 7;
    const_cast<MyMovie&>(page.hands().nail(finger)).setCurrentFrame(c.before);
    // No case ends on -1, so the stored value can only match if the tap wrote it, even in the last
    // case, where 0 stays 0.
    state().look(1).nail[finger] = -1;
    rig.newSounds();
    rig.tap(rig.nail(finger));
    EXPECT_EQ(page.hands().nail(finger).currentFrame(), c.after) << c.tool << "/" << c.item << " on " << c.before;
    EXPECT_EQ(state().look(1).nail[finger], c.after) << "saved";
    EXPECT_EQ(rig.newSounds(), std::vector<std::string>{"colornail"});
  }
}

TEST(NailPolish, NothingHappensWithoutAPickOrOffTheNails) {
  NailRig rig;
  ASSERT_TRUE(rig.open());
  const auto before = state().look(1);
  rig.newSounds();
  rig.tap(rig.nail(0));  // nothing picked yet
  EXPECT_TRUE(rig.newSounds().empty()) << "nothing picked yet";
  rig.pick(0);
  rig.changeTool(kPolishA);
  rig.newSounds();
  rig.tap(rig.nail(3));
  EXPECT_TRUE(rig.newSounds().empty()) << "nothing picked since the change";
  rig.pick(3);
  rig.newSounds();
  rig.tap(rig.pagePoint(384, 700));  // between the hands and the strip
  EXPECT_TRUE(rig.newSounds().empty()) << "off the nails";
  for (int i = 0; i < kFingers; ++i) EXPECT_EQ(rig.page().hands().nail(i).currentFrame(), before.nail[i]);
}

struct RemoverRig : NailRig {
  explicit RemoverRig(double height = 1024) : NailRig(height) {}
  // One touch that rubs `moves` times over the nail of `finger`.
  void rub(int finger, int moves) {
    const engine::Point at = nail(finger);
    harness().down(at.x, at.y);
    frames(1);
    for (int i = 0; i < moves; ++i) {
      // Only the moves count towards the twenty: 19 of them with a press and a lift still leave
      // the sticker on.
      harness().move(at.x + (i % 2 ? 3 : -3), at.y);
      frames(1);
    }
    harness().up(at.x, at.y);
    frames(1);
  }
};

TEST(NailRemover, TwentyRubsTakeTheStickerThenThePolish) {
  RemoverRig rig;
  state().look(1).sticker[2] = 4;
  state().look(1).nail[2] = 44;
  ASSERT_TRUE(rig.open());
  rig.changeTool(kRemover);
  const Nail& page = rig.page();
  rig.newSounds();

  rig.rub(2, 19);
  rig.rub(2, 19);
  EXPECT_TRUE(page.hands().sticker(2).visible()) << "the count starts again at each touch";
  EXPECT_TRUE(rig.newSounds().empty());

  rig.rub(2, 20);
  EXPECT_FALSE(page.hands().sticker(2).visible());
  EXPECT_EQ(page.hands().nail(2).currentFrame(), 44);
  EXPECT_EQ(state().look(1).sticker[2], 0);
  EXPECT_EQ(rig.newSounds(), std::vector<std::string>{"clear"});

  // Forty moves are two rounds of twenty. The first turns 44 into 61, a bare nail that keeps
  // length 1; the second has nothing to take and makes no sound.
  rig.rub(2, 40);
  EXPECT_EQ(page.hands().nail(2).currentFrame(), 61);
  EXPECT_EQ(state().look(1).nail[2], 61);
  EXPECT_EQ(rig.newSounds(), std::vector<std::string>{"clear"}) << "the second twenty find a bare nail";
}

TEST(NailRemover, OneStrokeCountsForEveryNailItCrosses) {
  RemoverRig rig;
  state().look(1).nail = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  ASSERT_TRUE(rig.open());
  rig.changeTool(kRemover);
  const engine::Point a = rig.nail(0), b = rig.nail(1);
  rig.harness().down(a.x, a.y);
  rig.frames(1);
  // Each pass moves once over either nail, so both reach twenty inside one touch, which takes a
  // separate count for each nail. Values 1 and 2 both have length 0, hence 60 twice; the third
  // nail is not rubbed and keeps 3.
  for (int i = 0; i < 20; ++i) {
    rig.harness().move(a.x, a.y + (i % 2));
    rig.frames(1);
    rig.harness().move(b.x, b.y + (i % 2));
    rig.frames(1);
  }
  rig.harness().up(b.x, b.y);
  rig.frames(1);
  EXPECT_EQ(rig.page().hands().nail(0).currentFrame(), 60);
  EXPECT_EQ(rig.page().hands().nail(1).currentFrame(), 60);
  EXPECT_EQ(rig.page().hands().nail(2).currentFrame(), 3);
}

TEST(NailRemover, TheTissueFollowsAndHidesBelowStageLine909) {
  for (double height : {1024.0, 1366.0}) {
    RemoverRig rig(height);
    ASSERT_TRUE(rig.open());
    rig.changeTool(kRemover);
    auto tissueOnPage = [&] { return rig.page().getChildByName("imgTissue"); };
    rig.harness().down(300, 908);
    rig.frames(1);
    auto tissue = tissueOnPage();
    ASSERT_TRUE(tissue);
    EXPECT_EQ(tissue->alpha(), 1);
    EXPECT_DOUBLE_EQ(tissue->x(), 300 - tissue->width() / 2.8);
    // The tissue's position is in page units, so r2 comes off the stage y, while the hiding line
    // is in stage units and stays at 909 for both heights.
    EXPECT_DOUBLE_EQ(tissue->y(), 908 - tissue->height() / 16 - rig.r2());
    rig.harness().move(300, 909);
    rig.frames(1);
    EXPECT_EQ(tissue->alpha(), 0) << height;
    rig.harness().up(300, 909);
    rig.frames(1);
    EXPECT_FALSE(tissueOnPage());
  }
}

}  // namespace
