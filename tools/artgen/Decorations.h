#pragma once
#include "tools/drawing/Canvas.h"

namespace artgen {

// The pictures of the nail page's values, shared by its atlases and strips.
// A nail of value 0..62 (30 x palette + 10 x length + colour, bare 60 + length)
// in a frame `width` wide whose plate starts at the top.
void drawNail(Canvas& c, int value, double width, double height);
void drawRing(Canvas& c, int item, double cx, double cy, double scale);
void drawBracelet(Canvas& c, int item, double cx, double cy, double scale);
// Sticker design 0..9 centred on (cx, cy).
void drawStickerDesign(Canvas& c, int item, double cx, double cy, double size);

}  // namespace artgen
