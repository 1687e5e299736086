#pragma once
#include "engine/bitmap/Bitmap.h"

namespace atlas {

// A frame cut down to the box around its visible pixels. The untrimmed frame
// is fullWidth x fullHeight and the kept box starts at (left, top) inside it.
struct TrimmedFrame {
  engine::Bitmap pixels;
  int left = 0;
  int top = 0;
  int fullWidth = 0;
  int fullHeight = 0;

  bool wasTrimmed() const {
    return left != 0 || top != 0 || pixels.width() != fullWidth || pixels.height() != fullHeight;
  }
};

// Cuts away the fully transparent rows and columns around a frame. A frame
// with no visible pixel keeps one transparent pixel, so every frame has a box.
TrimmedFrame trimTransparentMargins(const engine::Bitmap& frame);

}  // namespace atlas
