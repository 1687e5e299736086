#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A CPU picture: width x height pixels, four bytes each in R, G, B, A order,
// colours not premultiplied by alpha ("straight" alpha).
class Bitmap {
 public:
  Bitmap() = default;
  // Filled with one colour given as 0xAARRGGBB.
  Bitmap(int width, int height, uint32_t argb = 0x00000000);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  uint8_t* pixel(int x, int y) {
    forgetPremultiplied();
    return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  }
  const uint8_t* pixel(int x, int y) const {
    return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  }
  // 0xAARRGGBB of one pixel; transparent black outside the picture.
  uint32_t argbAt(int x, int y) const;

  std::vector<uint8_t>& pixels() {
    forgetPremultiplied();
    return pixels_;
  }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // The pixels with their colours multiplied by alpha, as the GPU takes them.
  std::vector<uint8_t> premultipliedPixels() const;
  // Works out premultipliedPixels() now and keeps them for the upload, so
  // that a worker thread can do it ahead of the main thread. Any write
  // access to the pixels drops them again.
  void keepPremultiplied();
  // The kept premultiplied pixels, or null.
  const std::shared_ptr<const std::vector<uint8_t>>& keptPremultiplied() const { return premultiplied_; }

  // Frees the pixels; the bitmap becomes empty. Safe to call twice.
  void dispose();

 private:
  void forgetPremultiplied() { premultiplied_.reset(); }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  // Shared by copies, never changed once made.
  std::shared_ptr<const std::vector<uint8_t>> premultiplied_;
};

}  // namespace engine
