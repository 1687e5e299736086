#pragma once
#include <cstdint>

#include "engine/bitmap/Bitmap.h"
#include "engine/geom/Rect.h"

namespace engine {

// A pixel position: where a bitmap's top-left corner is placed.
struct PixelPoint {
  int x = 0;
  int y = 0;
};

// True when the two bitmaps, each placed with its top-left corner at the
// given point of one shared space, have a pixel in common at which both are
// solid: alpha at least the bitmap's threshold.
bool bitmapsHit(const Bitmap& first, PixelPoint firstAt, uint8_t firstThreshold,
                const Bitmap& second, PixelPoint secondAt, uint8_t secondThreshold);

// True when the rectangles share an area. Touching edges do not count, so the
// test agrees with two solid bitmaps of those rectangles.
bool rectanglesOverlap(const Rect& a, const Rect& b);

}  // namespace engine
