#pragma once
#include <cstdint>
#include <vector>

#include "engine/bitmap/Bitmap.h"

namespace engine {

// How much of each pixel a shape covers, 0..255, top row first.
struct AlphaMask {
  AlphaMask() = default;
  AlphaMask(int w, int h) : width(w > 0 ? w : 0), height(h > 0 ? h : 0), alpha(static_cast<size_t>(width) * height) {}

  uint8_t at(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
  uint8_t& at(int x, int y) { return alpha[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
};

// The shape filled with one colour (0xRRGGBB), its coverage as alpha.
Bitmap filled(const AlphaMask& mask, uint32_t rgb);

}  // namespace engine
