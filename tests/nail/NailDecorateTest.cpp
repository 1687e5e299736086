// Bracelets, rings and stickers: drops from the strip, worn ones moved and taken off.
#include <gtest/gtest.h>

#include "game/core/SharedState.h"
#include "game/pages/nail/NailLayout.h"
#include "tests/nail/NailRig.h"

using namespace game;
using namespace game::nail;
using nailtest::NailRig;

namespace {

bool smokeShown(const Nail& page) {
  for (const auto& child : page.children()) {
    if (auto* effect = dynamic_cast<const StarEffect*>(child.get()); effect && effect->kind() == "smoke") return true;
  }
  return false;
}

// No other ring or bracelet is drawn above `clip`.
bool drawnAboveTheOtherDecorations(const Nail& page, const MyMovie& clip) {
  const int index = page.getChildIndex(&clip);
  for (int i = 0; i < kFingers; ++i) {
    if (page.getChildIndex(&page.hands().ring(i)) > index) return false;
  }
  for (int side = 0; side < 2; ++side) {
    if (page.getChildIndex(&page.hands().bracelet(side)) > index) return false;
  }
  return true;
}

TEST(NailDecorate, ADropLandsOnlyOnceTheItemLeftTheStrip) {
  NailRig rig;
  ASSERT_TRUE(rig.open());
  rig.changeTool(kRings);
  const Nail& page = rig.page();
  const engine::Point first = rig.item(10);  // item 10 leads the ring strip
  rig.newSounds();

  // Sideways along the strip, and one jump straight onto a finger (the first
  // move only makes the drag picture): neither leaves the strip, nothing lands.
  rig.drag(first, {first.x + 5, 700}, 3);
  rig.frames(60);
  rig.drag(first, rig.ring(2), 1);
  rig.frames(60);
  EXPECT_FALSE(page.hands().ring(2).visible());
  EXPECT_EQ(rig.newSounds(), (std::vector<std::string>{"pressmenu", "pressmenu"}));

  rig.drag(first, rig.ring(2));
  EXPECT_TRUE(page.hands().ring(2).visible());
  EXPECT_EQ(page.hands().ring(2).currentFrame(), 10);
  EXPECT_EQ(state().look(1).ring[2], 11) << "ring item 10 stores 11";
  EXPECT_EQ(rig.newSounds(), (std::vector<std::string>{"pressmenu", "ring"}));
  EXPECT_FALSE(page.getChildByName("imgDrag")) << "the drag picture goes at the release";
}

TEST(NailDecorate, TheStripGoesBackHomeInTwentyStepsAfterADragOut) {
  NailRig rig;
  ASSERT_TRUE(rig.open());
  rig.changeTool(kRings);
  const engine::DisplayObject& strip = *rig.page().strip()->strip();
  const double home = strip.x();
  const engine::Point first = rig.item(10);
  rig.harness().down(first.x, first.y);
  rig.frames(1);
  for (int i = 1; i <= 4; ++i) {  // along the strip, which follows
    rig.harness().move(first.x + 20 * i, first.y);
    rig.frames(1);
  }
  const double moved = strip.x();
  EXPECT_NE(moved, home);
  rig.harness().move(first.x + 80, 500);  // out of the strip
  rig.harness().up(first.x + 80, 500);
  int frames = 0;
  while (strip.x() != home && frames < 100) rig.frames(1), ++frames;
  EXPECT_EQ(frames, 20);
  EXPECT_DOUBLE_EQ(strip.x(), home);
}

TEST(NailDecorate, EachStripDropsOnItsOwnZones) {
  for (double height : {1024.0, 1366.0}) {
    NailRig rig(height);
    ASSERT_TRUE(rig.open());
    const Nail& page = rig.page();

    rig.changeTool(kBracelets);
    rig.drag(rig.item(0), rig.pagePoint(500, 120));
    EXPECT_EQ(page.hands().bracelet(1).currentFrame(), 0);
    EXPECT_EQ(state().look(1).bracelet[1], 1);
    rig.newSounds();
    rig.drag(rig.item(1), rig.nail(2));  // a nail is no wrist
    EXPECT_EQ(rig.newSounds().back(), "addhair");
    EXPECT_TRUE(smokeShown(page));
    EXPECT_FALSE(page.hands().bracelet(0).visible());

    rig.changeTool(kStickers);
    rig.drag(rig.item(2), rig.nail(6));
    EXPECT_EQ(state().look(1).sticker[6], 3);
    EXPECT_EQ(rig.newSounds().back(), "sticker");
  }
}

TEST(NailDecorate, WornRingsMoveReplaceAndComeOff) {
  NailRig rig;
  state().look(1).ring = {0, 3, 0, 7, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(rig.open());
  const Nail& page = rig.page();
  const MyMovie& ring1 = page.hands().ring(1);
  const double x = ring1.x(), scale = ring1.scaleX();

  // Let go on its own finger: it stays, no placing sound, saved again. The
  // ring grabbed is drawn above the other rings and bracelets from then on.
  state().look(1).ring[1] = 0;
  rig.newSounds();
  rig.drag(rig.wornRing(1), {rig.ring(1).x + 5, rig.ring(1).y + 5}, 3);
  EXPECT_TRUE(drawnAboveTheOtherDecorations(page, ring1));
  EXPECT_TRUE(ring1.visible());
  EXPECT_DOUBLE_EQ(ring1.x(), x);
  EXPECT_DOUBLE_EQ(ring1.scaleX(), scale);
  EXPECT_EQ(rig.newSounds(), std::vector<std::string>{"pressmenu"});
  EXPECT_EQ(state().look(1).ring[1], 3);

  // Onto a finger with a ring: it replaces that one and leaves its own finger.
  rig.drag(rig.wornRing(1), rig.ring(3));
  EXPECT_FALSE(ring1.visible());
  EXPECT_EQ(page.hands().ring(3).currentFrame(), 2);
  EXPECT_EQ(state().look(1).ring, (std::array<int, 10>{0, 0, 0, 3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(rig.newSounds().back(), "ring");
  EXPECT_TRUE(drawnAboveTheOtherDecorations(page, ring1));

  // Off the hands: it comes off with smoke.
  rig.drag(rig.wornRing(3), rig.pagePoint(384, 700));
  EXPECT_FALSE(page.hands().ring(3).visible());
  EXPECT_EQ(state().look(1).ring[3], 0);
  EXPECT_EQ(rig.newSounds().back(), "addhair");
  EXPECT_TRUE(smokeShown(page));
}

TEST(NailDecorate, AWornBraceletMovesToTheOtherWristOrComesOff) {
  NailRig rig;
  state().look(1).bracelet = {4, 9};
  ASSERT_TRUE(rig.open());
  const Nail& page = rig.page();
  rig.drag(rig.pagePoint(150, 60), rig.pagePoint(520, 80));
  EXPECT_FALSE(page.hands().bracelet(0).visible());
  EXPECT_EQ(page.hands().bracelet(1).currentFrame(), 3);
  EXPECT_EQ(state().look(1).bracelet, (std::array<int, 2>{0, 4}));
  rig.drag(rig.pagePoint(520, 60), rig.pagePoint(520, 700));
  EXPECT_EQ(state().look(1).bracelet, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(rig.newSounds().back(), "addhair");
}

}  // namespace
