#pragma once
#include <limits>

#include "engine/display/DisplayObject.h"
#include "tests/support/EngineHarness.h"

namespace testkit {

// Where a swipe strip went while one of its arrows was pressed over and over.
struct StripWalk {
  int presses = 0;
  // The strip's x over every frame of the walk.
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -std::numeric_limits<double>::infinity();
};

// Taps `arrow` in its middle, as a player does, for as long as it shows (at
// most `maxPresses` times), lets each step run its eleven frames, and watches
// the strip's x on every frame.
StripWalk walkWithArrow(EngineHarness& harness, const engine::DisplayObject& arrow, const engine::DisplayObject& strip,
                        int maxPresses = 20);

// From a strip resting at its far end, a walk back to the start with the left
// arrow and out again with the right one, each until its arrow hides. Expects
// the strip never to pass its start (x 0) nor its far end (`farEnd`, the
// window's width less the strip's), and to stand back at the start, within
// the left arrow's margin of 5, when the left arrow hides.
struct RoundTrip {
  StripWalk back, out;
};
// A station's strip for such a round trip, and how many presses each way takes.
struct StripEndsCase {
  const char* name;
  int tool;         // the tool whose strip it is
  int pressesBack;  // left arrow presses from the far end back to the start
  int presses;      // right arrow presses from the start until the right arrow hides
};
RoundTrip expectArrowsStayWithinTheEnds(EngineHarness& harness, const engine::DisplayObject& left,
                                        const engine::DisplayObject& right, const engine::DisplayObject& strip,
                                        double farEnd);

}  // namespace testkit
