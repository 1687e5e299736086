// Changing tools: the item bar's slide, the shield over the page meanwhile,
// clean-up's fade, and the cheek and lip strips.
#include <gtest/gtest.h>

#include <tuple>

#include "game/core/SharedState.h"
#include "tests/makeup/MakeupRig.h"

namespace {

using makeuptest::MakeupRig;
using Names = std::vector<std::string>;

// Frames after a tool button's tap: how many moved the bar down, how many up,
// and how many faded clean-up's buttons (by its first button's alpha).
struct SlideCount {
  int down = 0, up = 0, fade = 0;
  bool shieldedUntilReady = true;
};

// Nothing on the page above the shield takes touches.
bool shielded(MakeupRig& m) {
  const int mask = m.page().getChildIndex(m.page().imgMask().get());
  if (mask < 0) return false;
  for (int i = mask + 1; i < m.page().numChildren(); ++i) {
    if (m.page().getChildAt(i)->touchable()) return false;
  }
  return true;
}

SlideCount countSlide(MakeupRig& m, int tool) {
  const engine::Point at = m.centreOf(*m.child("btool" + std::to_string(tool)));
  SlideCount count;
  double y = m.page().toolBar().sprBar()->y();
  const engine::DisplayObject* fading = m.child("btnreseteye");
  double alpha = fading ? fading->alpha() : 0;
  m.tapAt(at.x, at.y);
  for (int frame = 0; frame < 200; ++frame) {
    const double now = m.page().toolBar().sprBar()->y();
    count.down += now > y;
    count.up += now < y;
    y = now;
    // The last frame of the fade takes the faded-out buttons away.
    const bool present = fading && m.child("btnreseteye");
    if (fading && (!present || fading->alpha() < alpha)) ++count.fade;
    if (!present) fading = nullptr;
    if (fading) alpha = fading->alpha();
    if (m.toolReady()) break;
    if (!shielded(m)) count.shieldedUntilReady = false;
    m.frames(1);
  }
  return count;
}

struct ChangeCase {
  const char* name;
  int from, to;
  int down, up, fade;
  double stageHeight;
};

class MakeupToolChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(MakeupToolChangeTest, TheBarSlidesTwentyAFrameUnderAShield) {
  const ChangeCase& c = GetParam();
  MakeupRig m(1, c.stageHeight);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  if (c.from != 1) {
    ASSERT_TRUE(m.chooseTool(c.from));
  }
  m.newSounds();
  const SlideCount count = countSlide(m, c.to);
  EXPECT_EQ(count.down, c.down);
  EXPECT_EQ(count.up, c.up);
  EXPECT_EQ(count.fade, c.fade);
  EXPECT_TRUE(count.shieldedUntilReady);
  EXPECT_TRUE(m.toolReady());
  EXPECT_EQ(m.newSounds(), (Names{"press", "pressmenu"}));
  EXPECT_EQ(m.page().toolBar().nowsub(), 0);
  const bool barUp = c.to != 2 && c.to != 6;
  EXPECT_DOUBLE_EQ(m.page().toolBar().sprBar()->y(), barUp ? 700 : 1000);
  EXPECT_DOUBLE_EQ(m.child("makeupMinorBar")->y(), (barUp ? 675.5 : 975.5) + m.r2());
  EXPECT_DOUBLE_EQ(m.child("imgSelectMain")->x(), m.child("btool" + std::to_string(c.to))->x());
}

INSTANTIATE_TEST_SUITE_P(Changes, MakeupToolChangeTest,
                         ::testing::Values(ChangeCase{"lensesToShadow", 1, 3, 15, 15, 0, 1024},
                                           ChangeCase{"lensesToLashes", 1, 2, 15, 0, 0, 1366},
                                           ChangeCase{"lashesToCheeks", 2, 4, 0, 15, 0, 1024},
                                           ChangeCase{"cleanUpToLips", 6, 5, 0, 15, 20, 1024},
                                           ChangeCase{"shadowToCleanUp", 3, 6, 15, 0, 0, 1366}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MakeupToolChangeTest, TheSameToolOnlySounds) {
  MakeupRig m(1);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(3));
  m.tapItem(2);
  m.frames(1);
  m.newSounds();
  const engine::Point at = m.centreOf(*m.child("btool3"));
  m.tapAt(at.x, at.y);
  m.frames(2);
  EXPECT_EQ(m.newSounds(), Names{"press"});
  EXPECT_EQ(m.page().toolBar().nowsub(), 2);
  EXPECT_TRUE(m.toolReady());
  EXPECT_DOUBLE_EQ(m.page().toolBar().sprBar()->y(), 700);
}

// A strip touch chooses its item while the finger drifts no more than 10.
TEST(MakeupStripTest, ATapMayDriftTenButNotEleven) {
  MakeupRig m(1);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(4));
  // Item, drift, the item chosen afterwards, and where the strip comes to rest:
  // a drift to the right glides back to the start, one to the left a pitch on.
  for (const auto& [item, drift, chosen, rest] :
       {std::tuple{2, 10.0, 2, 0.0}, std::tuple{3, 11.0, 2, 0.0}, std::tuple{3, -10.0, 3, -204.0}}) {
    const engine::Point at = m.centreOf(*m.item(item));
    m.down(at.x, at.y);
    m.move(at.x + drift, at.y);
    m.up(at.x + drift, at.y);
    EXPECT_EQ(m.page().toolBar().nowsub(), chosen) << drift;
    m.frames(60);  // the strip follows the drift and glides to within a quarter of its rest point
    ASSERT_NEAR(m.page().toolBar().sprTool()->x(), rest, 0.25) << drift;
  }
}

TEST(MakeupStripTest, ArrowsStepOnePitchWithinTheirBounds) {
  MakeupRig m(1);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(4));
  const auto& strip = m.page().toolBar().sprTool();
  const engine::DisplayObject* right = m.child("bright");
  const engine::DisplayObject* left = m.child("bleft");
  EXPECT_FALSE(left->visible());
  for (int step = 1; step <= 8; ++step) {
    const engine::Point at = m.centreOf(*right);
    m.tapAt(at.x, at.y);
    if (step <= 7) {
      EXPECT_EQ(m.page().getChildIndex(m.page().imgMask().get()), m.page().numChildren() - 1);
    }
    m.frames(12);
  }
  EXPECT_DOUBLE_EQ(strip->x(), 592 - 2007) << "the seventh step would pass the strip's end and stops there";
  EXPECT_FALSE(right->visible());
  EXPECT_TRUE(left->visible());
  EXPECT_LT(m.page().getChildIndex(m.page().imgMask().get()), 0);
}

// The length of a strip's items and the background under them: a long
// swipe brings their end to the window's right edge and no further, wherever
// the chosen item's marker stands, shown or hidden.
double itemsWidth(MakeupRig& m) {
  engine::Rect all = m.page().toolBar().sprTool()->getChildByName("thebg")->boundsInParent();
  for (int item = 1; item <= 10; ++item) all = all.united(m.item(item)->boundsInParent());
  return all.width;
}

void stepRightArrow(MakeupRig& m, int steps) {
  for (int step = 0; step < steps; ++step) {
    const engine::Point at = m.centreOf(*m.child("bright"));
    m.tapAt(at.x, at.y);
    m.frames(12);
  }
}

struct SwipeCase {
  const char* name;
  int cheekChosen;  // the cheek colour chosen first (0: none), brought into view by `arrowSteps` arrow steps
  int arrowSteps;
  bool thenLips;
};

class MakeupStripEndTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(MakeupStripEndTest, ALongSwipeRestsWithTheItemsEndAtTheWindowsEdge) {
  const SwipeCase& c = GetParam();
  MakeupRig m(1);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(4));
  if (c.cheekChosen) {
    stepRightArrow(m, c.arrowSteps);
    m.tapItem(c.cheekChosen);
    ASSERT_EQ(m.page().toolBar().nowsub(), c.cheekChosen);
  }
  if (c.thenLips) {
    ASSERT_TRUE(m.chooseTool(5));
  }
  const engine::Point at = m.centreOf(*m.item(1));
  m.drag(at, {at.x - 400, at.y}, 4);
  EXPECT_EQ(m.page().toolBar().nowsub(), c.thenLips ? 0 : c.cheekChosen);
  m.frames(120);
  EXPECT_NEAR(m.page().toolBar().sprTool()->x(), 592 - itemsWidth(m), 0.25);
}

INSTANTIATE_TEST_SUITE_P(Strips, MakeupStripEndTest,
                         ::testing::Values(SwipeCase{"lips", 0, 0, true},
                                           SwipeCase{"lipsAfterCheekTen", 10, 7, true},
                                           SwipeCase{"cheeksWithTheFirstChosen", 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
