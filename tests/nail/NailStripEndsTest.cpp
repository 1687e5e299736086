// The nail tool strips between their ends: swiped to the far end and brought
// back by the arrows, never scrolled past either end.
#include <gtest/gtest.h>

#include "game/pages/nail/NailLayout.h"
#include "tests/nail/NailRig.h"
#include "tests/support/StripWalk.h"

using namespace game::nail;
using nailtest::NailRig;

namespace {

using Case = testkit::StripEndsCase;

class NailStripEnds : public ::testing::TestWithParam<Case> {};

TEST_P(NailStripEnds, ArrowsBringASwipedStripBackWithinItsEnds) {
  const Case& c = GetParam();
  NailRig rig;
  ASSERT_TRUE(rig.open());
  rig.changeTool(c.tool);
  const engine::DisplayObject& strip = *rig.page().strip()->strip();
  const double farEnd = StripTable::kWindowWidth - strip.width();
  rig.drag({500, 780}, {100, 780}, 2);
  ASSERT_TRUE(rig.harness().framesUntil([&] { return !rig.page().strip()->swipe()->isGliding(); }));
  ASSERT_NEAR(strip.x(), farEnd, 0.25) << "a hard swipe rests at the far end";

  const auto trip = testkit::expectArrowsStayWithinTheEnds(rig.harness(), *rig.page().getChildByName("bleft"),
                                                           *rig.page().getChildByName("bright"), strip, farEnd);
  EXPECT_EQ(trip.back.presses, c.pressesBack);
  EXPECT_EQ(trip.out.presses, c.presses);
}

// The far ends are not whole numbers of pitches from the start: on the polish,
// ring and sticker strips the last step back would pass the start and stops
// there; the bracelets' last step ends under four units short of it, within
// the left arrow's margin.
INSTANTIATE_TEST_SUITE_P(Strips, NailStripEnds,
                         ::testing::Values(Case{"polish", kPolishA, 6, 5}, Case{"bracelets", kBracelets, 8, 7},
                                           Case{"rings", kRings, 7, 5}, Case{"stickers", kStickers, 6, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
