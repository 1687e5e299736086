/*
 * Turns a coverage mask into a one-colour bitmap by writing coverage into each pixel's alpha byte.
 */
#include "engine/text/AlphaMask.h"

namespace engine {

Bitmap filled(const AlphaMask& mask, uint32_t rgb) {
  Bitmap out(mask.width, mask.height, rgb & 0xFFFFFF);
  auto& pixels = out.pixels();
  for (size_t i = 0; i < mask.alpha.size(); ++i) pixels[i * 4 + 3] = mask.alpha[i];
  return out;
}

}  // namespace engine
