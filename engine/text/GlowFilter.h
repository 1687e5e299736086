#pragma once
#include <cstdint>

#include "engine/bitmap/Bitmap.h"
#include "engine/text/AlphaMask.h"

namespace engine {

// A soft halo of one colour around drawn glyphs: their coverage blurred
// (a Gaussian whose standard deviation is `blur` pixels), multiplied by
// `strength` and held at 1, drawn under the glyphs. A strength above 1
// thickens the halo near the glyphs.
struct GlowFilter {
  uint32_t rgb = 0xFFFFFF;
  double strength = 1;
  double blur = 2;

  bool operator==(const GlowFilter&) const = default;

  // How far the halo reaches beyond the glyphs, in whole pixels.
  int reach() const;
  // The glyphs in `textRgb` over their halo, on a picture `reach()` pixels
  // larger than the mask on every side.
  Bitmap apply(const AlphaMask& glyphs, uint32_t textRgb) const;
};

}  // namespace engine
