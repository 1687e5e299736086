/*
 * Adds the cut-hair frames to two atlas entries by drawing the close-up hair model once for each
 * picture. A corner arrives in the hair group's units, is turned into close-up units, and goes to
 * enterCloseUp before the piece is drawn. The frame sizes given to clip and frame are not
 * converted.
 */
#include "tools/artgen/HairPieces.h"

#include "game/layout/CloseUpFigure.h"
#include "tools/artgen/HairModel.h"

namespace artgen {
namespace {

// One group unit is 1 / 0.55 close-up units, and the makeup page puts the
// group's origin at kHairCutAt of the close-up.
constexpr double kGroupToCloseUp = 1 / 0.55;
constexpr Point kGroupOrigin = game::layout::kHairCutAt;
constexpr int kHeadSizes[5][2] = {{420, 135}, {430, 111}, {440, 89}, {456, 70}, {420, 54}};

// Scales before adding the origin, so a group x of 55 lands 100 close-up units to the right of
// kGroupOrigin.
Point closeUpCorner(Point group) {
  return {group.x * kGroupToCloseUp + kGroupOrigin.x, group.y * kGroupToCloseUp + kGroupOrigin.y};
}

}  // namespace

void addCutHairPieces(AtlasEntry& head, AtlasEntry& sides, const game::layout::CutPiecePositions& corners,
                      const CutPieceHeights& heights) {
  for (int n = 1; n <= 5; ++n) {
    const Point corner = closeUpCorner(corners.head[n - 1]);
    head.clip("hairHead" + std::to_string(n) + "no", 4, kHeadSizes[n - 1][0], kHeadSizes[n - 1][1],
              [corner, n](Canvas& c, int frame, int) {
                // The callback owns copies of corner and n, since both are gone once their loop
                // pass ends.
                enterCloseUp(c, corner);
                drawFringePiece(c, n, frame);
              });
  }
  const Point cap = closeUpCorner(corners.cap);
  head.frame("hairHead", 552, 330, [cap](Canvas& c) {
    enterCloseUp(c, cap);
    drawCap(c);
  });
  for (Side side : {Side::Left, Side::Right}) {
    const bool left = side == Side::Left;
    for (int n = 1; n <= 6; ++n) {
      const Point corner = closeUpCorner((left ? corners.left : corners.right)[n - 1]);
      const int height = (left ? heights.left : heights.right)[n - 1];
      sides.clip(std::string(left ? "hairLeft" : "hairRight") + std::to_string(n) + "no", 6, n == 6 ? 270 : 330,
                 height, [corner, side, n](Canvas& c, int frame, int) {
                   enterCloseUp(c, corner);
                   drawSidePiece(c, side, n, frame);
                 });
    }
  }
}

}  // namespace artgen
