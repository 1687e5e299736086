// The lens tool (a lens dragged onto an eye) and the lash tool (a stroke up
// and outward from an eye).
#include <gtest/gtest.h>

#include "game/core/SharedState.h"
#include "tests/makeup/MakeupRig.h"

namespace {

using makeuptest::MakeupRig;
using Names = std::vector<std::string>;

struct LensCase {
  const char* name;
  int item;
  engine::Point dropAt;  // page point where the finger lifts
  int eyel, eyer;        // the record afterwards
  const char* effect;    // "" for none
};

class MakeupLensTest : public ::testing::TestWithParam<LensCase> {};

TEST_P(MakeupLensTest, ADroppedLensChangesTheEyeItOverlaps) {
  const LensCase& c = GetParam();
  MakeupRig m(1, 1366);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  engine::DisplayObject* lens = m.item(c.item);
  const engine::Point home{lens->x(), lens->y()};
  const engine::Point from = m.centreOf(*lens);
  m.newSounds();
  m.drag(from, {c.dropAt.x, c.dropAt.y + m.r2()}, 4);
  EXPECT_DOUBLE_EQ(lens->x(), home.x);
  EXPECT_DOUBLE_EQ(lens->y(), home.y);
  const bool hit = c.eyel != 1 || c.eyer != 1;
  EXPECT_EQ(lens->touchable(), !hit);  // no lens is dragged while the eyes close and reload
  // The eyes close first: the eye takes the lens when the left one is shut.
  m.framesUntil([&] { return game::state().look(1).eyel != 1 || game::state().look(1).eyer != 1; }, 60);
  m.frames(1);
  EXPECT_EQ(game::state().look(1).eyel, c.eyel);
  EXPECT_EQ(game::state().look(1).eyer, c.eyer);
  EXPECT_EQ(m.newSounds(), (hit ? Names{"pressmenu", "star"} : Names{"pressmenu"}));
  if (!hit) return;
  EXPECT_EQ(MakeupRig::stored("c1eyel"), c.eyel);
  EXPECT_EQ(MakeupRig::stored("c1eyer"), c.eyer);
  EXPECT_EQ(m.effects(), Names{c.effect});
  ASSERT_TRUE(m.framesUntil([&] { return m.page().face().layers().eyeL && lens->touchable(); }));
}

INSTANTIATE_TEST_SUITE_P(Drops, MakeupLensTest,
                         ::testing::Values(LensCase{"tenOnTheRightEye", 10, {295, 423}, 1, 11, "eyeR"},
                                           LensCase{"oneOnTheLeftEye", 1, {485, 423}, 2, 1, "eyeL"},
                                           LensCase{"grazingTheLeftSquare", 4, {560, 470}, 5, 1, "eyeL"},
                                           LensCase{"betweenTheEyes", 5, {390, 423}, 1, 1, ""},
                                           LensCase{"onTheHair", 2, {390, 150}, 1, 1, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A lens picture wide enough to overlap both squares goes to the left eye.
TEST(MakeupLensTest, OverlappingBothEyesTheLeftOneWins) {
  MakeupRig m(1);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  engine::DisplayObject* lens = m.item(10);  // the top item, so the scaled one is the one grabbed
  lens->setScale(220 / lens->width());         // 220 wide: from 390 it reaches both squares
  m.drag(m.centreOf(*lens), {390, 423}, 4);
  ASSERT_TRUE(m.framesUntil([] { return game::state().look(1).eyel != 1; }, 60));
  EXPECT_EQ(game::state().look(1).eyel, 11);
  EXPECT_EQ(game::state().look(1).eyer, 1);
}

struct StrokeCase {
  const char* name;
  engine::Point from, to;  // page points
  int lashl, lashr;
};

class MakeupLashTest : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(MakeupLashTest, AStrokeUpAndOutwardFromAnEyeAddsALevel) {
  const StrokeCase& c = GetParam();
  MakeupRig m(2);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(2));
  m.newSounds();
  m.down(c.from.x, c.from.y);
  m.move(c.to.x, c.to.y);
  m.up(c.to.x, c.to.y);
  m.frames(1);
  EXPECT_EQ(game::state().look(2).lashl, c.lashl);
  EXPECT_EQ(game::state().look(2).lashr, c.lashr);
  const bool counted = c.lashl != 1 || c.lashr != 1;
  EXPECT_EQ(m.newSounds(), (counted ? Names{"playlash"} : Names{}));
  EXPECT_FALSE(m.page().getChildByName("playToolL")->visible());
  EXPECT_FALSE(m.page().getChildByName("playToolR")->visible());
  if (!counted) return;
  EXPECT_EQ(MakeupRig::stored("c2lashl"), c.lashl);
  EXPECT_EQ(m.effects(), Names{c.lashl != 1 ? "eyeL" : "eyeR"});
  // The new lashes stand at the table's place for their level, above the eyes.
  const auto& face = m.page().face().layers();
  EXPECT_DOUBLE_EQ(face.lashL->x(), c.lashl == 2 ? 424 : 419);
  EXPECT_EQ(m.page().getChildIndex(face.lashL.get()), 10);
  EXPECT_EQ(m.page().getChildIndex(face.lashR.get()), 11);
}

INSTANTIATE_TEST_SUITE_P(Strokes, MakeupLashTest,
                         ::testing::Values(StrokeCase{"leftUpAndRight", {480, 420}, {530, 370}, 2, 1},
                                           StrokeCase{"rightUpAndLeft", {280, 420}, {230, 370}, 1, 2},
                                           StrokeCase{"oneShortOutward", {480, 420}, {529, 370}, 1, 1},
                                           StrokeCase{"oneShortUp", {480, 420}, {530, 371}, 1, 1},
                                           StrokeCase{"leftEyeTowardsTheMiddle", {480, 420}, {420, 370}, 1, 1},
                                           StrokeCase{"fromOutsideTheEyes", {390, 600}, {600, 300}, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MakeupLashTest, AtTheTopLevelAStrokeStillCountsAndSaves) {
  MakeupRig m(1);
  MakeupRig::finishGuides();
  game::state().look(1).lashl = 4;
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(2));
  m.newSounds();
  m.down(480, 420);
  m.move(530, 370);
  m.up(530, 370);
  m.frames(1);
  EXPECT_EQ(game::state().look(1).lashl, 4);
  EXPECT_EQ(m.newSounds(), Names{"playlash"});
  EXPECT_EQ(m.effects(), Names{"eyeL"});
  EXPECT_EQ(MakeupRig::stored("c1lashl"), 4);
}

}  // namespace
