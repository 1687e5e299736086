// The clean-up tool: the eye and lash resets, and the tissue that wipes one
// target at a time.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "tests/makeup/MakeupRig.h"

namespace {

using makeuptest::MakeupRig;
using Names = std::vector<std::string>;

struct WipeCase {
  const char* name;
  engine::Point at;  // page point rubbed
  int shadowLeft;    // the left lid's eyeshadow before
  const char* field; // what the wipe resets ("" for nothing)
  Names sounds;
  const char* effect;
};

class MakeupTissueTest : public ::testing::TestWithParam<WipeCase> {};

TEST_P(MakeupTissueTest, ThirtyFiveMovesWipeTheFirstZoneThatHoldsTheFinger) {
  const WipeCase& c = GetParam();
  MakeupRig m(1, 1366);
  MakeupRig::finishGuides();
  game::CharacterLook& look = game::state().look(1);
  look.eshadowl = c.shadowLeft;
  look.cheekl = look.cheekr = 4;
  look.mouth = 6;
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(6));
  const game::CharacterLook before = look;
  m.newSounds();
  m.rub(c.at, 35);
  m.frames(1);
  const bool wipes = std::string(c.field) != "";
  game::CharacterLook expected = before;
  if (wipes) {
    ASSERT_TRUE(game::setLookField(expected, c.field, 1));
  }
  EXPECT_EQ(look, expected);
  EXPECT_EQ(m.newSounds(), c.sounds);
  EXPECT_EQ(m.effects(), (wipes ? Names{c.effect} : Names{}));
  if (wipes) {
    EXPECT_EQ(MakeupRig::stored(std::string("c1") + c.field), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, MakeupTissueTest,
    ::testing::Values(
        // (435, 490) lies on the left lid and the left cheek: the lid comes first.
        WipeCase{"lidBeforeCheek", {435, 490}, 5, "eshadowl", {"clear"}, "eyeL"},
        WipeCase{"bareLidCountsForNothing", {435, 490}, 1, "", {}, ""},
        // (345, 550) lies on the right cheek and the mouth: the cheek comes first.
        WipeCase{"cheekBeforeMouth", {345, 550}, 1, "cheekr", {"playcheek"}, "cheekR"},
        WipeCase{"mouth", {390, 560}, 1, "mouth", {"clear"}, "mouth"},
        WipeCase{"leftCheek", {505, 545}, 1, "cheekl", {"playcheek"}, "cheekL"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakeupCleanUpTest, AWipedLidOpensItsEyeAboutASecondLater) {
  MakeupRig m(1);
  MakeupRig::finishGuides();
  game::state().look(1).eshadowr = 3;
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(6));
  m.frames(60);  // the shadowed right eye has closed, the other stays open
  const auto& face = m.page().face().layers();
  EXPECT_EQ(face.eyeR->currentFrame(), 24);
  EXPECT_FALSE(face.eyeR->isPlaying());
  m.rub({275, 410}, 35);
  EXPECT_EQ(game::state().look(1).eshadowr, 1);
  EXPECT_TRUE(m.framesUntil([&] { return face.eyeR->currentFrame() == 32; }, 90));
}

struct ResetCase {
  const char* name;
  const char* button;
  int eyes, lashes;            // both sides' values before
  int eyesAfter, lashesAfter;  // and after
  Names sounds;
  Names effects;
  engine::Point marker;
  int selectAfter;  // the tissue rubs only when 3
};

// The kinds of the sparkles that show while `count` frames run, each once, in order.
Names effectsDuring(MakeupRig& m, int count) {
  Names seen;
  for (int frame = 0; frame < count; ++frame) {
    for (const std::string& kind : m.effects()) {
      if (std::find(seen.begin(), seen.end(), kind) == seen.end()) seen.push_back(kind);
    }
    m.frames(1);
  }
  return seen;
}

class MakeupResetTest : public ::testing::TestWithParam<ResetCase> {};

TEST_P(MakeupResetTest, AResetButtonActsAtOnceOrSaysWrong) {
  const ResetCase& c = GetParam();
  MakeupRig m(2);
  MakeupRig::finishGuides();
  game::CharacterLook& look = game::state().look(2);
  look.eyel = look.eyer = c.eyes;
  look.lashl = look.lashr = c.lashes;
  look.cheekl = 5;
  game::MyShare::saveGame();  // so that the record on disk starts with these values
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(6));
  m.newSounds();
  const engine::Point at = m.centreOf(*m.child(c.button));
  m.tapAt(at.x, at.y);
  EXPECT_EQ(effectsDuring(m, 40), c.effects);  // an eye reset closes the eyes first
  EXPECT_EQ(m.newSounds(), c.sounds);
  for (const auto& [field, value] : {std::pair{"eyel", c.eyesAfter}, std::pair{"eyer", c.eyesAfter},
                                     std::pair{"lashl", c.lashesAfter}, std::pair{"lashr", c.lashesAfter}}) {
    EXPECT_EQ(game::state().lookField(std::string("c2") + field), game::LookValue(value)) << field;
    EXPECT_EQ(MakeupRig::stored(std::string("c2") + field), value) << field;
  }
  EXPECT_DOUBLE_EQ(m.child("imgSelectSub")->x(), c.marker.x);
  EXPECT_DOUBLE_EQ(m.child("imgSelectSub")->y(), c.marker.y);
  // Only the tissue rubs.
  m.rub({505, 545}, 35);
  EXPECT_EQ(look.cheekl, c.selectAfter == 3 ? 1 : 5);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MakeupResetTest,
    ::testing::Values(
        ResetCase{"eyes", "btnreseteye", 6, 3, 1, 3, {"press", "star"}, {"washHair"}, {360, 730}, 1},
        ResetCase{"eyesAlreadyOwn", "btnreseteye", 1, 3, 1, 3, {"wrong"}, {}, {360, 730}, 1},
        ResetCase{"lashes", "btnresetlash", 6, 3, 6, 1, {"star", "press"}, {"washHair"}, {490, 730}, 2},
        ResetCase{"lashesAlreadyShort", "btnresetlash", 6, 1, 6, 1, {"wrong"}, {}, {490, 730}, 2},
        ResetCase{"tissue", "btnresettissue", 6, 3, 6, 3, {"press"}, {}, {620, 730}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
