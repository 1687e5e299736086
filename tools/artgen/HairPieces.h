#pragma once
#include <array>

#include "game/layout/CutHairPieces.h"
#include "tools/artgen/Catalog.h"

namespace artgen {

// Frame heights of the side pieces of one set of cut hair, in the hair
// group's units: each reaches past its piece's strand points.
struct CutPieceHeights {
  std::array<int, 6> left;   // screen right, piece 1 (lowest) first
  std::array<int, 6> right;  // screen left
};

inline constexpr CutPieceHeights kStoredCutHeights{{171, 125, 113, 136, 137, 295}, {137, 131, 141, 165, 164, 346}};
// The live set's two moved side pieces reach down further.
inline constexpr CutPieceHeights kLiveCutHeights = [] {
  CutPieceHeights live = kStoredCutHeights;
  live.left[4] = 254;
  live.right[5] = 350;
  return live;
}();

// Adds the fringe pieces and the cap to `head` and the side pieces to
// `sides`, each frame cut out at its corner.
void addCutHairPieces(AtlasEntry& head, AtlasEntry& sides, const game::layout::CutPiecePositions& corners,
                      const CutPieceHeights& heights);

}  // namespace artgen
