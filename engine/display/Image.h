#pragma once
#include <cstdint>

#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"

namespace engine {

// Shows one texture from its origin, at the texture's size. A trimmed atlas
// frame draws its pixels at their offset inside the untrimmed box. An image
// whose texture has been freed draws nothing and keeps its size. Disposing an
// image never frees its texture: textures belong to whoever loaded them.
class Image : public DisplayObject {
 public:
  explicit Image(TexturePtr texture) : texture_(std::move(texture)) {}

  const TexturePtr& texture() const { return texture_; }
  void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
  // A tint multiplied into the picture (0xRRGGBB; white leaves it as it is).
  uint32_t color() const { return rgb_; }
  void setColor(uint32_t rgb) { rgb_ = rgb; }

  Rect bounds(const DisplayObject* space) const override;
  void render(Painter& painter, const RenderState& state) override;

 private:
  TexturePtr texture_;
  uint32_t rgb_ = 0xFFFFFF;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace engine
