/*
 * Keeps a picture's bytes in a shared vector, so that gpuPixels() can hand them out without
 * copying. Writes go through the non-const pixels(), which first splits off a private copy if
 * another holder remains, so bytes already handed out don't change. The premultiplied flag decides
 * whether gpuPixels() shares the vector or converts a copy.
 */
#include "engine/bitmap/Bitmap.h"

namespace engine {

Bitmap::Bitmap(int width, int height, uint32_t argb)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width_) * height_ * 4)) {
  // Each cast keeps the low byte of its shift: 0x80FF4020 is stored as FF, 40, 20, 80.
  const uint8_t rgba[4] = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                           static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
  std::vector<uint8_t>& p = *pixels_;
  for (size_t i = 0; i < p.size(); i += 4) {
    for (int c = 0; c < 4; ++c) p[i + c] = rgba[c];
  }
}

Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      premultiplied_(other.premultiplied_),
      pixels_(other.pixels_ ? std::make_shared<std::vector<uint8_t>>(*other.pixels_) : nullptr) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  // The temporary is complete before it is moved in, so a failed allocation leaves this bitmap as
  // it was.
  if (this != &other) *this = Bitmap(other);
  return *this;
}

uint32_t Bitmap::argbAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = pixel(x, y);
  return (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

std::vector<uint8_t>& Bitmap::pixels() {
  if (!pixels_) {
    pixels_ = std::make_shared<std::vector<uint8_t>>();
  } else if (pixels_.use_count() > 1) {
    pixels_ = std::make_shared<std::vector<uint8_t>>(*pixels_);
  }
  return *pixels_;
}

const std::vector<uint8_t>& Bitmap::pixels() const {
  static const std::vector<uint8_t> kNone;
  return pixels_ ? *pixels_ : kNone;
}

// Colours multiplied by alpha, rounded. Opaque pixels (most of a picture)
// keep their colour and clear ones become zero, so only the edges are worked.
void Bitmap::premultiply() {
  if (premultiplied_) return;
  std::vector<uint8_t>& p = pixels();
  for (size_t i = 0; i < p.size(); i += 4) {
    const unsigned a = p[i + 3];
    if (a == 255) continue;
    // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
    // division gives 100.
    for (int c = 0; c < 3; ++c) p[i + c] = static_cast<uint8_t>((p[i + c] * a + 127) / 255);
  }
  premultiplied_ = true;
}

std::shared_ptr<const std::vector<uint8_t>> Bitmap::gpuPixels() const {
  if (premultiplied_ && pixels_) return pixels_;
  Bitmap ready(*this);
  ready.premultiply();
  return std::move(ready.pixels_);
}

void Bitmap::dispose() {
  width_ = height_ = 0;
  premultiplied_ = false;
  // Drops only this bitmap's hold; a vector shared through gpuPixels() lives on.
  pixels_.reset();
}

}  // namespace engine
