// The cheek and lip strips between their ends: swiped to the far end and
// brought back by the arrows, never scrolled past either end.
#include <gtest/gtest.h>

#include "game/pages/makeup/MakeupLayout.h"
#include "tests/makeup/MakeupRig.h"
#include "tests/support/StripWalk.h"

namespace {

using makeuptest::MakeupRig;
using Case = testkit::StripEndsCase;

class MakeupStripEnds : public ::testing::TestWithParam<Case> {};

TEST_P(MakeupStripEnds, ArrowsBringASwipedStripBackWithinItsEnds) {
  const Case& c = GetParam();
  MakeupRig m(1);
  MakeupRig::finishGuides();
  ASSERT_TRUE(m.show());
  ASSERT_TRUE(m.chooseTool(c.tool));
  const engine::DisplayObject& strip = *m.page().toolBar().sprTool();
  const double farEnd = game::makeup::kWindowWidth - strip.width();
  const engine::Point at = m.centreOf(*m.item(3));
  m.drag(at, {at.x - 400, at.y}, 2);
  m.frames(60);  // the glide ends
  ASSERT_NEAR(strip.x(), farEnd, 0.25) << "a hard swipe rests at the far end";

  const auto trip = testkit::expectArrowsStayWithinTheEnds(m.rig().harness(), *m.child("bleft"), *m.child("bright"),
                                                           strip, farEnd);
  EXPECT_EQ(trip.back.presses, c.pressesBack);
  EXPECT_EQ(trip.out.presses, c.presses);
}

// Neither far end is a whole number of pitches from the start: the cheeks'
// seventh step each way would pass an end and stops there; the lips' fifth
// step back ends a unit short of the start, within the left arrow's margin.
INSTANTIATE_TEST_SUITE_P(Strips, MakeupStripEnds,
                         ::testing::Values(Case{"cheeks", game::makeup::kCheeks, 7, 7}, Case{"lips", game::makeup::kLips, 5, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
