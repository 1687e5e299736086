#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/bitmap/Bitmap.h"
#include "engine/display/BlendMode.h"
#include "engine/render/Texture.h"

namespace engine {

class DisplayObject;
class FrameBuffer;
class Painter;

// A picture the program draws into: display objects are painted into it
// where their own placement (x, y, scale, rotation, alpha) puts them, and
// what is drawn stays until it is cleared or drawn over. Show it through an
// image of texture(). Its size is in logical units; `scale` pixels per unit.
// It draws through the engine's painter; without one (no GPU) it keeps only
// its size and drawing does nothing.
class RenderTexture {
 public:
  RenderTexture(double width, double height, double scale = 1, Painter* painter = nullptr);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  double width() const { return width_; }
  double height() const { return height_; }
  // Stays the same texture for the render texture's life; freed by dispose().
  const TexturePtr& texture() const { return texture_; }

  // Paints `object` (and its children) over what is there, in its own blend
  // mode or in `blendMode` when given. An object that is not visible, or
  // at alpha 0, draws nothing.
  void draw(DisplayObject& object, std::optional<BlendMode> blendMode = std::nullopt);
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
