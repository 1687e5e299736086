/*
 * Builds the free cut's layers and sets which of them show for given cut levels. buildCutHair()
 * makes the pieces once, and applyCutLevels() can then be called repeatedly on the same group, as
 * it changes only visibility and frames.
 */
#include "game/pages/look/CutHair.h"

#include <functional>

#include "game/pages/look/LookFrames.h"

namespace game {
namespace {

constexpr double kPieceFps = 30;
constexpr int kLastTopSlide = 5;

// Frame holders for the pieces 1..N of one row, named field + number.
template <size_t N>
void makePieces(std::array<MyMoviePtr, N>& pieces, const std::function<std::string(int)>& prefix,
                const std::string& field, const std::array<engine::Point, N>& at,
                const engine::TextureAtlas* atlas, engine::Container& group) {
  for (size_t i = 0; i < N; ++i) {
    const int piece = static_cast<int>(i) + 1;
    pieces[i] = look::placed(std::make_shared<MyMovie>(look::lookClipFrames(atlas, prefix(piece)), kPieceFps, false),
                             field + std::to_string(piece), at[i], look::kLayerScale);
    group.addChild(pieces[i]);
  }
}

// Pieces below `cut` are hidden; every piece shows the frame of `slide`.
void showSide(std::array<MyMoviePtr, 6>& pieces, int cut, int slide) {
  // Cuts and slides count from 1, frames from 0: cut 3 with slide 2 hides pieces 1 and 2 and sets
  // frame 1 on all six.
  for (size_t i = 0; i < pieces.size(); ++i) {
    pieces[i]->setVisible(static_cast<int>(i) + 1 >= cut);
    pieces[i]->setCurrentFrame(slide - 1);
  }
}

void showHead(std::array<MyMoviePtr, 5>& pieces, int cut, int slide) {
  // At slide 5 the cut piece goes too: cut 3 then leaves pieces 4 and 5, both at frame 0. At slide
  // 2 piece 3 stays with frame 1, and those above it keep frame 0.
  const int firstShown = slide < kLastTopSlide ? cut : cut + 1;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const int piece = static_cast<int>(i) + 1;
    pieces[i]->setVisible(piece >= firstShown);
    pieces[i]->setCurrentFrame(piece == cut && slide < kLastTopSlide ? slide - 1 : 0);
  }
}

}  // namespace

CutHair buildCutHair(const engine::TextureAtlas* headAtlas, const engine::TextureAtlas* sideAtlas,
                     const look::CutPiecePositions& positions) {
  CutHair hair;
  hair.group = std::make_shared<engine::Container>();
  hair.group->setName("hairShow");
  using look::Side;
  makePieces(hair.left, [](int n) { return look::sidePiecePrefix(Side::Left, n); }, "mcShowLeft", positions.left,
             sideAtlas, *hair.group);
  makePieces(hair.right, [](int n) { return look::sidePiecePrefix(Side::Right, n); }, "mcShowRight",
             positions.right, sideAtlas, *hair.group);
  makePieces(hair.head, look::headPiecePrefix, "mcShowHead", positions.head, headAtlas, *hair.group);
  hair.cap = look::placed(std::make_shared<engine::Image>(look::lookFrame(headAtlas, look::kCapFrame)), "imgHead",
                          positions.cap, look::kLayerScale);
  hair.group->addChild(hair.cap);
  return hair;
}

void applyCutLevels(CutHair& hair, const std::array<int, 6>& levels) {
  // The levels run head, right, left, although the group is built left side first.
  showHead(hair.head, levels[0], levels[1]);
  showSide(hair.right, levels[2], levels[3]);
  showSide(hair.left, levels[4], levels[5]);
}

}  // namespace game
