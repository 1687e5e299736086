#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A CPU picture: width x height pixels, four bytes each in R, G, B, A order.
// Its colours are straight (not multiplied by alpha) until premultiply()
// makes them what the GPU takes, in place: a loaded picture is made ready so
// on its worker and held in that one copy until it is a texture.
class Bitmap {
 public:
  Bitmap() = default;
  // Filled with one colour given as 0xAARRGGBB.
  Bitmap(int width, int height, uint32_t argb = 0x00000000);
  // A copy has pixels of its own.
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept = default;
  Bitmap& operator=(Bitmap&& other) noexcept = default;

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  uint8_t* pixel(int x, int y) { return &pixels()[(static_cast<size_t>(y) * width_ + x) * 4]; }
  const uint8_t* pixel(int x, int y) const { return &pixels()[(static_cast<size_t>(y) * width_ + x) * 4]; }
  // 0xAARRGGBB of one pixel, as stored; transparent black outside the picture.
  uint32_t argbAt(int x, int y) const;

  // Write access; pixels a texture still shares (gpuPixels()) are copied away from first.
  std::vector<uint8_t>& pixels();
  const std::vector<uint8_t>& pixels() const;

  // Multiplies the colours by alpha in place, once.
  void premultiply();
  bool premultiplied() const { return premultiplied_; }
  // The pixels as the GPU takes them: a premultiplied bitmap's own, shared
  // with it (no copy), else a premultiplied copy.
  std::shared_ptr<const std::vector<uint8_t>> gpuPixels() const;

  // Frees the pixels; the bitmap becomes empty. Safe to call twice.
  void dispose();

 private:
  int width_ = 0;
  int height_ = 0;
  bool premultiplied_ = false;
  // Null while empty; held by pointer so that a texture going up to the GPU
  // over several frames can keep them after the bitmap is gone.
  std::shared_ptr<std::vector<uint8_t>> pixels_;
};

}  // namespace engine
