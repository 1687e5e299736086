#include "engine/display/Image.h"

#include "engine/render/Painter.h"

namespace engine {

Rect drawnRect(const Texture& texture) {
  const Rect& region = texture.region();
  if (!texture.frame()) return {0, 0, region.width, region.height};
  return {-texture.frame()->x, -texture.frame()->y, region.width, region.height};
}

Rect Image::bounds(const DisplayObject* space) const {
  const Rect box = texture_ ? Rect{0, 0, texture_->width(), texture_->height()} : Rect{};
  return transformedBounds(box, space);
}

void Image::render(Painter& painter, const RenderState& state) {
  if (!texture_) return;
  painter.drawQuad(state, drawnRect(*texture_), texture_.get(), rgb_);
}

}  // namespace engine
