// Changes of the face through the tools: the field written on its side, the
// sounds and sparkle, the save, and only the changed pair rebuilt under the hair.
#include <gtest/gtest.h>

#include "game/core/SharedState.h"
#include "tests/makeup/MakeupRig.h"

namespace {

using makeuptest::MakeupRig;
using Names = std::vector<std::string>;

// The face layers' objects, bottom to top, and the hair's depth.
struct FaceSnapshot {
  // Held, so that a new layer cannot take a freed one's address.
  std::vector<engine::DisplayObjectPtr> layers;
  explicit FaceSnapshot(const game::FaceLayers& f)
      : layers{f.cheekL, f.cheekR, f.mouth, f.eshadowL, f.eshadowR, f.eyeL, f.eyeR, f.lashL, f.lashR} {}
};

// Which of the nine layers are new objects since `before`.
std::vector<bool> rebuilt(const FaceSnapshot& before, const FaceSnapshot& after) {
  std::vector<bool> changed;
  for (size_t i = 0; i < before.layers.size(); ++i) changed.push_back(before.layers[i] != after.layers[i]);
  return changed;
}

void expectFaceInOrderUnderTheHair(MakeupRig& m) {
  const std::vector<std::string> face = {"cheekL", "cheekR", "mouth", "eshadowL", "eshadowR",
                                         "eyeL",   "eyeR",   "lashL", "lashR",    "hairStyle"};
  std::vector<std::string> names = m.childNames();
  names = std::vector<std::string>(names.begin() + 3, names.begin() + 3 + static_cast<long>(face.size()));
  EXPECT_EQ(names, face);
}

struct RubCase {
  const char* name;
  int tool;
  int item;
  engine::Point at;  // page point rubbed
  const char* field;
  int value;
  Names sounds;
  const char* effect;
  std::vector<bool> rebuilt;  // cheekL .. lashR
};

class MakeupRubTest : public ::testing::TestWithParam<RubCase> {};

TEST_P(MakeupRubTest, ThirtyFiveMovesApplyTheColourOnTheirSide) {
  const RubCase& c = GetParam();
  MakeupRig m(1);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(c.tool));
  m.tapItem(c.item);
  EXPECT_EQ(m.page().toolBar().nowsub(), c.item);
  // 34 moves, lifted, then 34 more: each touch counts from 0, so nothing.
  m.rub(c.at, 34);
  m.rub(c.at, 34);
  EXPECT_EQ(game::state().lookField(std::string("c1") + c.field), game::LookValue(1));
  m.newSounds();
  const FaceSnapshot before(m.page().face().layers());
  m.rub(c.at, 35);
  EXPECT_EQ(game::state().lookField(std::string("c1") + c.field), game::LookValue(c.value));
  EXPECT_EQ(MakeupRig::stored(std::string("c1") + c.field), c.value);
  EXPECT_EQ(m.newSounds(), c.sounds);
  EXPECT_EQ(m.effects(), Names{c.effect});
  m.frames(5);  // the mouth picture loads
  EXPECT_EQ(rebuilt(before, FaceSnapshot(m.page().face().layers())), c.rebuilt);
  expectFaceInOrderUnderTheHair(m);
}

const std::vector<bool> kShadowL{false, false, false, true, true, false, false, false, false};
const std::vector<bool> kCheeks{true, true, false, false, false, false, false, false, false};
const std::vector<bool> kMouth{false, false, true, false, false, false, false, false, false};

INSTANTIATE_TEST_SUITE_P(
    Tools, MakeupRubTest,
    ::testing::Values(
        RubCase{"shadowLeft", 3, 4, {500, 410}, "eshadowl", 5, {"star"}, "eyeL", kShadowL},
        RubCase{"shadowRight", 3, 10, {275, 410}, "eshadowr", 11, {"star"}, "eyeR", kShadowL},
        RubCase{"blushRight", 4, 3, {280, 545}, "cheekr", 4, {"playcheek", "star"}, "cheekR", kCheeks},
        RubCase{"blushLeft", 4, 1, {505, 545}, "cheekl", 2, {"playcheek", "star"}, "cheekL", kCheeks},
        RubCase{"lips", 5, 3, {390, 545}, "mouth", 4, {"star"}, "mouth", kMouth}),
    [](const auto& info) { return std::string(info.param.name); });

// Colour 10 writes 11, which shows the last picture of the atlas ("..10").
TEST(MakeupFaceTest, ColourTenShowsTheLastPicture) {
  MakeupRig m(2);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(3));
  m.tapItem(10);
  m.rub({500, 410}, 35);
  EXPECT_EQ(game::state().look(2).eshadowl, 11);
  const auto* shadow = m.page().face().layers().eshadowL.get();
  const engine::TextureAtlas* atlas = m.page().textures().face.eyeshadow.get();
  EXPECT_EQ(shadow->texture(), atlas->getTexture("EyeShadowLAll10"));
}

TEST(MakeupFaceTest, RubbingWithoutAColourDoesNothing) {
  MakeupRig m(1);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(4));
  m.newSounds();
  m.rub({505, 545}, 40);
  EXPECT_EQ(game::state().look(1).cheekl, 1);
  EXPECT_TRUE(m.newSounds().empty());
  EXPECT_FALSE(m.page().getChildByName("playToolL")->visible());
}

TEST(MakeupFaceTest, CountsAreMovesInsideTheZoneAndTheOtherSideKeepsItsCount) {
  MakeupRig m(1);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(4));
  m.tapItem(2);
  // 20 on the left cheek, then across to the right one for 35: only the right applies.
  const double r2 = m.r2();
  m.down(500, 545 + r2);
  for (int i = 0; i < 20; ++i) m.move(505 + i % 2, 545 + r2);
  for (int i = 0; i < 35; ++i) m.move(280 + i % 2, 545 + r2);
  EXPECT_EQ(game::state().look(1).cheekr, 3);
  EXPECT_EQ(game::state().look(1).cheekl, 1);
  // Fifteen more on the left make its 35th: the count of 20 was kept.
  for (int i = 0; i < 15; ++i) m.move(505 + i % 2, 545 + r2);
  EXPECT_EQ(game::state().look(1).cheekl, 3);
  m.up(505, 545 + r2);
}

// The eyes close 200 ms after eyeshadow is chosen and stay closed at 24; they
// open to 32 after another tool is chosen, then blink on in step.
TEST(MakeupFaceTest, EyesCloseForEyeshadowAndOpenAfterwards) {
  MakeupRig m(1);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(3));
  m.frames(90);
  const game::FaceLayers& face = m.page().face().layers();
  for (const auto& clip : {face.eyeL, face.eyeR, face.lashL, face.lashR}) {
    EXPECT_EQ(clip->currentFrame(), 24);
    EXPECT_FALSE(clip->isPlaying());
  }
  ASSERT_TRUE(m.chooseTool(4));
  bool sawOpen = false;
  ASSERT_TRUE(m.framesUntil([&] {
    if (face.eyeL->currentFrame() == 32 && face.eyeR->currentFrame() == 32) sawOpen = true;
    return sawOpen && face.eyeL->isPlaying();
  }));
  EXPECT_EQ(face.eyeR->currentFrame(), face.eyeL->currentFrame());
  EXPECT_EQ(face.lashL->currentFrame(), face.eyeL->currentFrame());
}

}  // namespace
