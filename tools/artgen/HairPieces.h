#pragma once
#include <array>

#include "tools/artgen/Catalog.h"

namespace artgen {

// Where the pieces of one set of cut hair lie, in the hair group's units (the
// group shows its pieces at 0.55): the stored set and the hair page's live set
// differ in a few corners.
struct CutHairCorners {
  std::array<Point, 6> left;   // screen right, piece 1 (lowest) first
  std::array<Point, 6> right;  // screen left
  std::array<Point, 5> head;   // fringe, piece 1 (longest) first
  // Frame heights, in group units: each reaches past its piece's strand points.
  std::array<int, 6> leftHeights;
  std::array<int, 6> rightHeights;
};

const CutHairCorners& storedCutCorners();
const CutHairCorners& liveCutCorners();

// Adds the fringe pieces and the cap to `head` and the side pieces to
// `sides`, each frame cut out at its corner.
void addCutHairPieces(AtlasEntry& head, AtlasEntry& sides, const CutHairCorners& corners);

}  // namespace artgen
