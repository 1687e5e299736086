#pragma once
// Where the pieces of the free cut lie in the hair group, which shows them at
// 0.55: the top-left corner of each piece's picture, in group units. The look
// renderer and the hair page's live hair put the pieces here, and the art
// generator cuts each piece's frame out at the same corner, so a piece is
// drawn where the game shows it.
#include <array>

#include "engine/geom/Rect.h"

namespace game::layout {

struct CutPiecePositions {
  std::array<engine::Point, 6> left, right;  // the side pieces, piece 1 (lowest) first
  std::array<engine::Point, 5> head;         // the fringe, piece 1 (longest) first
  engine::Point cap;
};

// The pieces of a stored look (assetAllHair).
inline constexpr CutPiecePositions kStoredCutPieces{
    {{{405, 593.5}, {415.5, 571.5}, {416.5, 525.5}, {422, 466}, {419.575, 410.725}, {429, 277}}},
    {{{189, 612}, {186.5, 568.5}, {192, 510}, {188, 450}, {192, 396}, {193, 249}}},
    {{{270.5, 291.325}, {267.275, 288.225}, {264.175, 284.4}, {260, 279}, {271.5, 272.025}}},
    {230.5, 136.5}};

// The hair page's live pieces (assetHair/bigHair): the stored ones, but for four.
inline constexpr CutPiecePositions kLiveCutPieces = [] {
  CutPiecePositions moved = kStoredCutPieces;
  moved.left[4] = {419.5, 346};
  moved.right[0] = {190, 613};
  moved.right[5] = {193, 246.5};
  moved.head[0] = {271.025, 292.325};
  return moved;
}();

}  // namespace game::layout
