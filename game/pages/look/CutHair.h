#pragma once
#include <array>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/MyMovie.h"
#include "game/pages/look/LookTables.h"

namespace game {

// The free cut: seventeen frame holders and a cap in one group. Each piece
// is a clip that is never played and shows the frame set on it.
struct CutHair {
  engine::ContainerPtr group;              // "hairShow"
  std::array<MyMoviePtr, 6> left, right;   // piece 1 (index 0) is the lowest
  std::array<MyMoviePtr, 5> head;
  engine::ImagePtr cap;                    // on top of every piece
};

// Builds the pieces in draw order (left and right sides from `sideAtlas`,
// then the head from `headAtlas`), each visible at frame 0 and at the layer
// scale, then the cap. The group itself sits at the origin, unscaled.
CutHair buildCutHair(const engine::TextureAtlas* headAtlas, const engine::TextureAtlas* sideAtlas,
                     const look::CutPiecePositions& positions = look::standardCutPieces());

// Shows the cut levels [top cut, top slide, right cut, right slide, left cut,
// left slide]: a side's pieces all show its slide's frame and those below its
// cut are hidden; the head hides the pieces below its cut, and its cut piece
// shows the slide's frame, or is hidden too at the last slide.
void applyCutLevels(CutHair& hair, const std::array<int, 6>& levels);

}  // namespace game
