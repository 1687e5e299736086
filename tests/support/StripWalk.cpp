/*
 * Presses a strip's arrow until it hides and records how far the strip went, then checks a round
 * trip from far end to start and back. The walks share the strip's position, so the left arrow has
 * to go first.
 */
#include "tests/support/StripWalk.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace testkit {

StripWalk walkWithArrow(EngineHarness& harness, const engine::DisplayObject& arrow, const engine::DisplayObject& strip,
                        int maxPresses) {
  constexpr int kStepFrames = 11;  // ten moves, then the step's end
  StripWalk walk;
  // The limit stops a walk whose arrow never hides. An arrow hidden from the start gives no
  // presses and leaves both extremes infinite.
  while (arrow.visible() && walk.presses < maxPresses) {
    const engine::Rect box = arrow.bounds(nullptr);
    harness.tap(box.x + box.width / 2, box.y + box.height / 2);
    ++walk.presses;
    // The tap has already run the frame that delivers the touch, so these eleven follow it.
    for (int frame = 0; frame < kStepFrames; ++frame) {
      harness.frames(1);
      walk.lowest = std::min(walk.lowest, strip.x());
      walk.highest = std::max(walk.highest, strip.x());
    }
  }
  return walk;
}

RoundTrip expectArrowsStayWithinTheEnds(EngineHarness& harness, const engine::DisplayObject& left,
                                        const engine::DisplayObject& right, const engine::DisplayObject& strip,
                                        double farEnd) {
  RoundTrip trip;
  trip.back = walkWithArrow(harness, left, strip);
  EXPECT_LE(trip.back.highest, 0) << "the left arrow took the strip past its start";
  // The arrow may hide just before the start, so x can be anywhere above -5.
  EXPECT_GT(strip.x(), -5) << "the left arrow hid short of the start";
  trip.out = walkWithArrow(harness, right, strip);
  EXPECT_GE(trip.out.lowest, farEnd) << "the right arrow took the strip past its far end";
  EXPECT_FALSE(right.visible());
  return trip;
}

}  // namespace testkit
