#pragma once
#include "engine/bitmap/Bitmap.h"

namespace engine {

// A change of colour per channel: each becomes channel x multiplier + offset,
// rounded half up and held within 0..255, on colours not premultiplied by
// alpha. Written in A, R, G, B order, multipliers first:
//   ColorTransform{1, 1, 1, 1, 0, 120, 90, 40}
struct ColorTransform {
  double alphaMultiplier = 1, redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1;
  double alphaOffset = 0, redOffset = 0, greenOffset = 0, blueOffset = 0;
};

// A rectangle of whole pixels.
struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Changes the pixels of `area` (cut to the bitmap) in place.
void applyColorTransform(Bitmap& bitmap, const ColorTransform& transform, const PixelArea& area);
// Changes every pixel of the bitmap in place.
void applyColorTransform(Bitmap& bitmap, const ColorTransform& transform);

}  // namespace engine
