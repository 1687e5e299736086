// The makeup page's build: its pictures, their order and places, the hair
// on top, and one "loadingcomplete".
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/SharedState.h"
#include "tests/makeup/MakeupRig.h"

namespace {

using makeuptest::MakeupRig;

// One build to check: the character and hair style go into the shared state, the height into the
// rig, and bodyAt is where the body must stand. That place depends on the character alone and is
// the same at both heights.
struct BuildCase {
  int character;
  const char* style;  // "00" free cut, else a named style
  double stageHeight;
  const char* body;
  engine::Point bodyAt;
};

class MakeupBuildTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(MakeupBuildTest, PicturesInOrderAndPlaceWithTheHairAboveTheFace) {
  const BuildCase& c = GetParam();
  MakeupRig m(c.character, c.stageHeight);
  // Set before show(), so that the build finds the style when it chooses the hair layer.
  game::state().look(c.character).hair = {c.style, "03"};
  ASSERT_TRUE(m.show());
  const double r2 = m.r2();
  // "00" expects the layer "hairShow", a named style such as "05" expects "hairStyle". The name
  // fills the slot right after "lashR" in the list and later selects the place and scale to check.
  const std::string hair = std::string(c.style) == "00" ? "hairShow" : "hairStyle";
  const std::vector<std::string> expected = {
      "background", "shirt",   "body",    "cheekL",  "cheekR",  "mouth",  "eshadowL",  "eshadowR",
      "eyeL",       "eyeR",    "lashL",   "lashR",   hair,      "makeupMinorBar", "sprBar", "bleft",
      "bright",     "makeupBar", "btool1", "btool2", "btool3", "btool4", "btool5", "btool6",
      "imgSelectMain", "imgSelectSub"};
  std::vector<std::string> names = m.childNames();
  // Children above the 26 expected ones are not compared. The min keeps a shorter list as it is,
  // where a plain resize would pad it with empty names.
  names.resize(std::min(names.size(), expected.size()));
  EXPECT_EQ(names, expected);

  EXPECT_EQ(std::count(m.rig().hubEvents().begin(), m.rig().hubEvents().end(), "loadingcomplete"), 1);
  const engine::DisplayObject* body = m.child("body");
  EXPECT_DOUBLE_EQ(body->x(), c.bodyAt.x);
  EXPECT_DOUBLE_EQ(body->y(), c.bodyAt.y);
  EXPECT_DOUBLE_EQ(m.child("background")->y(), -171);
  // The bars, tool buttons and markers shift by r2, while the background, the body and sprBar are
  // checked at fixed heights.
  EXPECT_DOUBLE_EQ(m.child("makeupBar")->y(), 894.75 + r2);
  EXPECT_DOUBLE_EQ(m.child("makeupMinorBar")->y(), 675.5 + r2);
  EXPECT_DOUBLE_EQ(m.child("bright")->x(), 683.95);
  EXPECT_DOUBLE_EQ(m.child("bleft")->y(), 739.45 + r2);
  EXPECT_FALSE(m.child("bleft")->visible());
  EXPECT_DOUBLE_EQ(m.child("sprBar")->y(), 700);
  EXPECT_DOUBLE_EQ(m.child("btool5")->x(), 500.4);
  EXPECT_DOUBLE_EQ(m.child("btool5")->y(), 912 + r2);
  EXPECT_DOUBLE_EQ(m.child("imgSelectMain")->y(), 892 + r2);
  const engine::DisplayObject* hairShown = m.child(hair);
  // The hair lies above the face layers, so if touchable it could take touches meant for them.
  EXPECT_FALSE(hairShown->touchable());
  if (hair == "hairShow") {
    EXPECT_DOUBLE_EQ(hairShown->x(), -304);
    EXPECT_DOUBLE_EQ(hairShown->scaleX(), 1.8182);
  } else {
    EXPECT_DOUBLE_EQ(hairShown->x(), -109.7);
    EXPECT_DOUBLE_EQ(hairShown->scaleX(), 1);
  }
  // Zuli's lens button has pictures of its own.
  const auto* lensButton = dynamic_cast<const engine::Button*>(m.child("btool1"));
  const engine::TextureAtlas& atlas = *m.page().textures().page;
  EXPECT_EQ(lensButton->upState(), atlas.getTexture(c.character == 2 ? "makeupTool1" : "makeupTool13"));
  EXPECT_EQ(lensButton->downState(), atlas.getTexture(c.character == 2 ? "makeupTool7" : "makeupTool14"));
  // The lens bar is up with its ten lenses, and tool 1 is current.
  EXPECT_EQ(m.page().toolBar().sprBar()->numChildren(), 11);
  EXPECT_EQ(m.page().toolBar().makeupMainTool(), 1);
}

// Four cases instead of eight still pair each character with both kinds of hair and both heights,
// and each kind of hair with both heights.
INSTANTIATE_TEST_SUITE_P(
    CharactersStylesAndScreens, MakeupBuildTest,
    ::testing::Values(BuildCase{1, "00", 1024, "tivanaCute", {215.45, 296.1}},
                      BuildCase{1, "05", 1366, "tivanaCute", {215.45, 296.1}},
                      BuildCase{2, "00", 1366, "zuliCute", {206.65, 301}},
                      BuildCase{2, "13", 1024, "zuliCute", {206.65, 301}}));

}  // namespace
