#pragma once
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

  Rect bounds(const DisplayObject* space) const override;
  void render(Painter& painter, const RenderState& state) override;

 private:
  TexturePtr texture_;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace engine
