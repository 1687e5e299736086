/*
 * Measures and draws one texture; without a texture, the box is empty at the origin and nothing is
 * painted.
 */
#include "engine/display/Image.h"

#include "engine/render/Painter.h"

namespace engine {

Rect Image::bounds(const DisplayObject* space) const {
  const Rect box = texture_ ? Rect{0, 0, texture_->width(), texture_->height()} : Rect{};
  return transformedBounds(box, space);
}

void Image::render(Painter& painter, const RenderState& state) {
  if (!texture_) return;
  painter.drawTexture(state, *texture_);
}

}  // namespace engine
