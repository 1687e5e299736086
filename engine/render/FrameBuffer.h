#pragma once
#include <memory>

#include "engine/bitmap/Bitmap.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace engine {

// An offscreen picture to draw into: GPU texture storage with a framebuffer.
// Its rows run from the top, like a bitmap's, so it can be shown as a
// texture or read back as it is.
class FrameBuffer {
 public:
  // Needs a current GL context.
  FrameBuffer(int pixelWidth, int pixelHeight, double scale = 1);
  ~FrameBuffer();
  FrameBuffer(const FrameBuffer&) = delete;
  FrameBuffer& operator=(const FrameBuffer&) = delete;

  // A target covering the whole picture with `stageWidth` x `stageHeight` logical units.
  RenderTarget target(double stageWidth, double stageHeight) const;
  RenderTarget target(double stageWidth, double stageHeight, const Rect& viewport) const;
  // The picture as a texture (it stays valid while the framebuffer lives).
  const TexturePtr& texture() const { return texture_; }
  // The pixels, straight alpha, top row first.
  Bitmap readPixels() const;
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }

 private:
  int width_, height_;
  unsigned framebuffer_ = 0;
  TexturePtr texture_;
};

}  // namespace engine
