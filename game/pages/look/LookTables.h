#pragma once
#include "engine/geom/Rect.h"
#include "game/layout/CutHairPieces.h"
#include "game/layout/FaceLayers.h"
#include "game/layout/HandTables.h"
#include "game/pages/look/LookNames.h"

namespace game::look {

// Degrees to radians by the game's own constant, (22/7) / 180.
inline constexpr double kDegreesToRadians = 0.01746031746031746;
// Every face layer and hair piece is drawn at this scale in its group.
inline constexpr double kLayerScale = 0.55;

// Where one character's face layers go, in the coordinates of the face group.
struct FacePositions : layout::FaceLayers {
  // The lash of that side at its own level (held within 1..4).
  engine::Point lash(Side side, int level) const;
};

// The face of character 1 or 2 in the hair page's own coordinates, where the
// travel page's face group starts too.
const FacePositions& standardFace(int character);

// Where the free cut's pieces go inside the hair group; piece 1 is the lowest.
using layout::CutPiecePositions;
inline const CutPiecePositions& standardCutPieces() { return layout::kStoredCutPieces; }

// Where the hand items of one character go on the page.
using layout::HandRow;
using layout::HandTable;
using layout::standardHands;

}  // namespace game::look
