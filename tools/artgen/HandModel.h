#pragma once
#include <array>

#include "game/layout/HandTables.h"
#include "tools/drawing/Canvas.h"

namespace artgen {

// Where the game draws one picture of a hand decoration (a row of the hand
// tables of the travel and nail pages).
struct HandSpot : game::layout::HandRow {
  // The page point of a point of the decoration's own picture.
  Point map(Point local) const;
  // The page direction of a direction of the picture (unit length).
  Point turn(Point local) const;
};

// One hand worked out from where the game puts its nails and its bracelet, so
// that every finger lies under its nail and the wrist under the bracelet.
struct HandPose {
  std::array<HandSpot, 5> nails;  // little finger to thumb, or thumb to little finger
  HandSpot bracelet;
  Point elbow;
  Point shoulder;  // where the upper arm comes from
};

// Draws the arm, palm and fingers in page units.
void drawHand(Canvas& c, const HandPose& pose, const Colour& skin, const Colour& shade);

}  // namespace artgen
