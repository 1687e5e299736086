#pragma once
#include "engine/bitmap/Bitmap.h"
#include "tools/drawing/Canvas.h"

namespace artgen {

// Draws onto a transparent width x height picture and returns its pixels with
// straight alpha, as the game's bitmaps hold them.
engine::Bitmap render(int width, int height, const Draw& draw);
// Paints a straight-alpha picture over the canvas with its top-left corner at
// the canvas's current origin.
void paintPicture(Canvas& canvas, const engine::Bitmap& picture);

}  // namespace artgen
