#include "tools/artgen/HairPieces.h"

#include "tools/artgen/HairModel.h"

namespace artgen {
namespace {

// One group unit is 1 / 0.55 close-up units, and the makeup page puts the
// group's origin at (-304, -256) of the close-up.
constexpr double kGroupToCloseUp = 1 / 0.55;
constexpr Point kGroupOrigin{-304, -256};
constexpr Point kCapCorner{230.5, 136.5};
constexpr int kHeadSizes[5][2] = {{420, 135}, {430, 111}, {440, 89}, {456, 70}, {420, 54}};

Point closeUpCorner(Point group) {
  return {group.x * kGroupToCloseUp + kGroupOrigin.x, group.y * kGroupToCloseUp + kGroupOrigin.y};
}

}  // namespace

const CutHairCorners& storedCutCorners() {
  static const CutHairCorners corners{
      {{{405, 593.5}, {415.5, 571.5}, {416.5, 525.5}, {422, 466}, {419.575, 410.725}, {429, 277}}},
      {{{189, 612}, {186.5, 568.5}, {192, 510}, {188, 450}, {192, 396}, {193, 249}}},
      {{{270.5, 291.325}, {267.275, 288.225}, {264.175, 284.4}, {260, 279}, {271.5, 272.025}}},
      {171, 125, 113, 136, 137, 295},
      {137, 131, 141, 165, 164, 346}};
  return corners;
}

const CutHairCorners& liveCutCorners() {
  static const CutHairCorners corners = [] {
    CutHairCorners live = storedCutCorners();
    live.left[4] = {419.5, 346};
    live.leftHeights[4] = 254;
    live.right[0] = {190, 613};
    live.right[5] = {193, 246.5};
    live.rightHeights[5] = 350;
    live.head[0] = {271.025, 292.325};
    return live;
  }();
  return corners;
}

void addCutHairPieces(AtlasEntry& head, AtlasEntry& sides, const CutHairCorners& corners) {
  for (int n = 1; n <= 5; ++n) {
    const Point corner = closeUpCorner(corners.head[n - 1]);
    head.clip("hairHead" + std::to_string(n) + "no", 4, kHeadSizes[n - 1][0], kHeadSizes[n - 1][1],
              [corner, n](Canvas& c, int frame, int) {
                enterCloseUp(c, corner);
                drawFringePiece(c, n, frame);
              });
  }
  const Point cap = closeUpCorner(kCapCorner);
  head.frame("hairHead", 552, 330, [cap](Canvas& c) {
    enterCloseUp(c, cap);
    drawCap(c);
  });
  for (Side side : {Side::Left, Side::Right}) {
    const bool left = side == Side::Left;
    for (int n = 1; n <= 6; ++n) {
      const Point corner = closeUpCorner((left ? corners.left : corners.right)[n - 1]);
      const int height = (left ? corners.leftHeights : corners.rightHeights)[n - 1];
      sides.clip(std::string(left ? "hairLeft" : "hairRight") + std::to_string(n) + "no", 6, n == 6 ? 270 : 330,
                 height, [corner, side, n](Canvas& c, int frame, int) {
                   enterCloseUp(c, corner);
                   drawSidePiece(c, side, n, frame);
                 });
    }
  }
}

}  // namespace artgen
