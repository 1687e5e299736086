#pragma once
#include "engine/render/RenderTarget.h"

namespace engine {

// The screen's picture kept offscreen, laid out as the window is (rows from
// the bottom), drawn into like any target and copied onto the window pixel
// for pixel, nothing blended or tinted. It belongs to the screen, not to a
// page, so it is none of the textures the game loads and frees. Needs a
// current GL context.
class ScreenPicture {
 public:
  // Throws std::runtime_error when the GPU cannot draw into it.
  ScreenPicture(int pixelWidth, int pixelHeight);
  ~ScreenPicture();
  ScreenPicture(const ScreenPicture&) = delete;
  ScreenPicture& operator=(const ScreenPicture&) = delete;

  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  RenderTarget target(double stageWidth, double stageHeight, const Rect& viewport) const;
  // Covers the bottom-left of the window, the picture's size, with it.
  void showInWindow() const;

 private:
  int width_, height_;
  unsigned texture_ = 0;
  unsigned framebuffer_ = 0;
  unsigned program_ = 0;
  unsigned corners_ = 0;
};

}  // namespace engine
