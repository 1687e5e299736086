// The makeup tutorial: one sub-guide per tool, each shown once with every
// tool locked, moved on by a colour tap and ended by the tool's success.
#include <gtest/gtest.h>

#include <functional>

#include "game/core/SharedState.h"
#include "tests/makeup/MakeupRig.h"

namespace {

using makeuptest::MakeupRig;

// Adds up the six touchable flags, so 0 means every tool is locked and 6 means none is. The
// buttons are dereferenced unchecked, so the page must be up first.
int toolsTouchable(MakeupRig& m) {
  int count = 0;
  for (int k = 1; k <= 6; ++k) count += m.child("btool" + std::to_string(k))->touchable();
  return count;
}

const game::GuideOverlay& overlay(MakeupRig& m) { return m.page().guide().overlay(); }

TEST(MakeupGuideTest, AFirstVisitShowsTheLensStepUntilALensLands) {
  MakeupRig m(1, 1366);
  ASSERT_TRUE(m.show());
  m.frames(1);
  ASSERT_TRUE(overlay(m).isGuide());
  EXPECT_EQ(overlay(m).stepGuide(), 0);
  EXPECT_EQ(overlay(m).caption()->text(), "Drag to eye");
  // The caption stands 80 above the bar's hole, which moves down with the bar.
  EXPECT_DOUBLE_EQ(overlay(m).caption()->y(), 688 + 171 - 80 + 171);
  // The picture takes the page offset of 171 once, giving 653.35, where the caption's sum takes it
  // twice.
  EXPECT_DOUBLE_EQ(overlay(m).picture()->y(), 482.35 + 171);
  EXPECT_EQ(toolsTouchable(m), 0);
  EXPECT_NE(m.page().textures().guide, nullptr);

  // centreOf already gives a stage point, so only the target takes r2(): 423 + 171 = 594 on this
  // 1366-high stage.
  m.drag(m.centreOf(*m.item(3)), {485, 423 + m.r2()}, 3);
  EXPECT_FALSE(overlay(m).isGuide());
  EXPECT_TRUE(game::state().allGuide[4].flags[0]);
  EXPECT_TRUE(MakeupRig::storedGuideFlag(0));
  EXPECT_EQ(toolsTouchable(m), 6);
}

struct SubGuideCase {
  const char* name;
  int tool;
  // In the cases below this is tool - 1, also the index of the flag the tool sets; applyStep,
  // where there is one, is 4 more.
  int firstStep;
  int applyStep;  // after a colour tap; -1 for tools without colours
  std::function<void(MakeupRig&)> succeed;
};

class MakeupSubGuideTest : public ::testing::TestWithParam<SubGuideCase> {};

TEST_P(MakeupSubGuideTest, EachSubGuideSetsItsOwnFlagAndUnlocksTheTools) {
  const SubGuideCase& c = GetParam();
  MakeupRig m(2);
  // With flag 0 unset the lens step would come up first and lock the tools, so chooseTool's tap
  // could not change the tool.
  game::state().allGuide[4].flags[0] = true;
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(c.tool));
  ASSERT_TRUE(overlay(m).isGuide());
  EXPECT_EQ(overlay(m).stepGuide(), c.firstStep);
  EXPECT_EQ(toolsTouchable(m), 0);
  if (c.applyStep >= 0) {
    // The tap moves the guide on without ending it: for lips the step goes from 4 to 8, and
    // succeed() still has to end it.
    m.tapItem(1);
    EXPECT_EQ(overlay(m).stepGuide(), c.applyStep);
  }
  c.succeed(m);
  EXPECT_FALSE(overlay(m).isGuide());
  // Starts at 1 because flag 0 was set by hand above. Lips, tool 5, must set flag 4 and leave 1,
  // 2, 3 and 5 off.
  for (int flag = 1; flag < 6; ++flag) {
    EXPECT_EQ(game::state().allGuide[4].flags[flag], flag == c.tool - 1) << flag;
    EXPECT_EQ(MakeupRig::storedGuideFlag(flag), flag == c.tool - 1) << flag;
  }
  EXPECT_EQ(toolsTouchable(m), 6);
}

// One move of 50 right and 50 up, in stage points with no r2() added, which fits the 1024-high
// stage where it is 0.
void stroke(MakeupRig& m) {
  m.down(480, 420);
  m.move(530, 370);
  m.up(530, 370);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, MakeupSubGuideTest,
    ::testing::Values(
        SubGuideCase{"lashes", 2, 1, -1, stroke},
        SubGuideCase{"eyeshadow", 3, 2, 6, [](MakeupRig& m) { m.rub({500, 410}, 35); }},
        SubGuideCase{"cheeks", 4, 3, 7, [](MakeupRig& m) { m.rub({280, 545}, 35); }},
        SubGuideCase{"lips", 5, 4, 8, [](MakeupRig& m) { m.rub({390, 545}, 35); }},
        // Any clean-up button ends it, even one that only says "wrong".
        SubGuideCase{"cleanUp", 6, 5, -1,
                     [](MakeupRig& m) {
                       const engine::Point at = m.centreOf(*m.child("btnreseteye"));
                       m.tapAt(at.x, at.y);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakeupGuideTest, ThaiCaptionsTellCheekAndLipColoursApart) {
  MakeupRig m(1);
  game::state().mainlng = "th";
  game::state().allGuide[4].flags[0] = true;
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(4));
  EXPECT_EQ(overlay(m).caption()->text(), "แตะเพื่อเลือกสีแก้ม");
  m.tapItem(1);
  // Ends the cheek step; until then the tools stay locked and chooseTool(5) could not change the
  // tool.
  m.rub({280, 545}, 35);
  ASSERT_TRUE(m.chooseTool(5));
  EXPECT_EQ(overlay(m).caption()->text(), "แตะเพื่อเลือกสีปาก");
}

TEST(MakeupGuideTest, TheCleanUpCaptionIsRightAlignedAt58) {
  MakeupRig m(1);
  game::state().allGuide[4].flags[0] = true;
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(6));
  EXPECT_DOUBLE_EQ(overlay(m).caption()->x(), 58);
  EXPECT_DOUBLE_EQ(overlay(m).caption()->y(), 776 - 80);
}

TEST(MakeupGuideTest, WithEveryFlagSetNoGuideLoadsOrShows) {
  MakeupRig m(1);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  EXPECT_EQ(m.page().textures().guide, nullptr);
  for (int tool : {2, 3, 6}) {
    ASSERT_TRUE(m.chooseTool(tool));
    EXPECT_FALSE(overlay(m).isGuide());
  }
  EXPECT_EQ(m.rig().hub().getChildByName("guideLayer"), nullptr);
}

TEST(MakeupGuideTest, LeavingMidStepFreesTheGuideAndKeepsTheFlag) {
  MakeupRig m(1);
  ASSERT_TRUE(m.show());
  m.frames(1);
  ASSERT_TRUE(overlay(m).isGuide());
  m.rig().takeDown();
  for (const char* name : {"guideLayer", "guideText"}) EXPECT_EQ(m.rig().hub().getChildByName(name), nullptr);
  EXPECT_EQ(m.rig().hub().numChildren(), 0);
  // Leaving must not count as finishing, so the lens step's flag stays unset both in memory and on
  // disk.
  EXPECT_FALSE(game::state().allGuide[4].flags[0]);
  EXPECT_FALSE(MakeupRig::storedGuideFlag(0));
}

}  // namespace
