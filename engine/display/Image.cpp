#include "engine/display/Image.h"

#include "engine/render/Painter.h"

namespace engine {

Rect Image::bounds(const DisplayObject* space) const {
  const Rect box = texture_ ? Rect{0, 0, texture_->width(), texture_->height()} : Rect{};
  return transformedBounds(box, space);
}

void Image::render(Painter& painter, const RenderState& state) {
  if (!texture_) return;
  // Pictures draw as loaded: a tint is baked into the bitmap once at load.
  painter.drawTexture(state, *texture_, 0xFFFFFF);
}

}  // namespace engine
