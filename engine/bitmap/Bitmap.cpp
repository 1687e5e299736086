#include "engine/bitmap/Bitmap.h"

namespace engine {

Bitmap::Bitmap(int width, int height, uint32_t argb)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  const uint8_t rgba[4] = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                           static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    for (int c = 0; c < 4; ++c) pixels_[i + c] = rgba[c];
  }
}

uint32_t Bitmap::argbAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = pixel(x, y);
  return (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

// Colours multiplied by alpha, rounded. Opaque pixels (most of a picture)
// keep their colour and clear ones become zero, so only the edges are worked.
std::vector<uint8_t> Bitmap::premultipliedPixels() const {
  std::vector<uint8_t> out(pixels_);
  for (size_t i = 0; i < out.size(); i += 4) {
    const unsigned a = out[i + 3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c) out[i + c] = static_cast<uint8_t>((out[i + c] * a + 127) / 255);
  }
  return out;
}

void Bitmap::keepPremultiplied() {
  premultiplied_ = std::make_shared<const std::vector<uint8_t>>(premultipliedPixels());
}

void Bitmap::dispose() {
  forgetPremultiplied();
  width_ = height_ = 0;
  std::vector<uint8_t>().swap(pixels_);
}

}  // namespace engine
