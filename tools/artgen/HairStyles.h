#pragma once
#include "tools/artgen/Character.h"

namespace artgen {

// Where a named-style picture's top-left corner lies in close-up units (the
// makeup page shows it there at scale 1).
inline constexpr Point kNamedStyleCorner{-109.7, -64};

// Named style 1..24 in close-up units: the free cut at the style's levels and
// what makes the style its own (waves, curls, tails, buns, a braid, a band).
void drawNamedStyle(Canvas& canvas, int style);

}  // namespace artgen
