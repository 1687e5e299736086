#pragma once
#include <cstdint>
#include <memory>

#include "engine/bitmap/Bitmap.h"
#include "engine/render/Texture.h"

namespace engine {

class FrameBuffer;
class Painter;

// A picture the program draws into (display objects are drawn into it by
// drawInto(), engine/display/DrawInto.h); what is drawn stays until it is
// cleared or drawn over. Show it through an image of texture(). Its size is
// in logical units; `scale` pixels per unit. It draws through the painter it
// is given; without one (no GPU) it keeps only its size and drawing does
// nothing.
class RenderTexture {
 public:
  RenderTexture(double width, double height, double scale, Painter* painter);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  double width() const { return width_; }
  double height() const { return height_; }
  // Stays the same texture for the render texture's life; freed by dispose().
  const TexturePtr& texture() const { return texture_; }

  // Aims the painter at the picture, to draw over what is there; nothing
  // without a GPU or once disposed. Each begin is closed by finishDrawing().
  Painter* beginDrawing();
  void finishDrawing();
  // Fills the whole picture with one colour (0xRRGGBB) at `alpha`.
  void clear(uint32_t rgb = 0x000000, double alpha = 0);
  // The pixels, straight alpha, top row first (transparent without a GPU).
  Bitmap readPixels() const;
  // Frees the GPU picture; the texture then draws nothing. Safe twice.
  void dispose();

 private:
  double width_, height_;
  Painter* painter_;
  std::unique_ptr<FrameBuffer> buffer_;
  TexturePtr texture_;
};

}  // namespace engine
