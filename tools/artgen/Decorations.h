#pragma once
#include "tools/drawing/Canvas.h"

namespace artgen {

// Where a nail's plate lies in its picture: the plate starts at the top of the
// frame (its root, under the cuticle) and reaches down to the tip of each of
// the three lengths. Every length stays within the top half of the frame, so
// that at the nail page's placements the whole nail lies inside the nail's
// touch zone and a tap on the visible tip reaches it.
struct NailPlate {
  double left, right;
  double tips[3];
  constexpr double middle() const { return (left + right) / 2; }
};
// The fingers' nails (44 x 96 frames) and the thumbs' (50 x 90): both centred
// on x 22 so that one hand model puts every finger under its nail.
inline constexpr NailPlate kFingerNail{4.4, 39.6, {28, 38, 46}};
inline constexpr NailPlate kThumbNail{6, 38, {28, 37, 46}};

// The pictures of the nail page's values, shared by its atlases and strips.
// A nail of value 0..62 (30 x palette + 10 x length + colour, bare 60 + length)
// with its plate where `plate` says.
void drawNail(Canvas& c, int value, const NailPlate& plate);
void drawRing(Canvas& c, int item, double cx, double cy, double scale);
void drawBracelet(Canvas& c, int item, double cx, double cy, double scale);
// Sticker design 0..9 centred on (cx, cy).
void drawStickerDesign(Canvas& c, int item, double cx, double cy, double size);

}  // namespace artgen
