#pragma once
#include "tools/drawing/Canvas.h"

namespace artgen {

constexpr int kDestinations = 10;

// Destination 1..10 of the travel page as a full-screen 768 x 1366 scene.
void drawDestination(Canvas& c, int destination);
// Its name for the travel bar.
const char* destinationName(int destination);

}  // namespace artgen
