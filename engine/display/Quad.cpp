/*
 * Uses the same width_ by height_ box at the local origin for both measuring and drawing.
 */
#include "engine/display/Quad.h"

#include "engine/render/Painter.h"

namespace engine {

Rect Quad::bounds(const DisplayObject* space) const { return transformedBounds({0, 0, width_, height_}, space); }

void Quad::render(Painter& painter, const RenderState& state) {
  painter.drawQuad(state, {0, 0, width_, height_}, nullptr, rgb_);
}

}  // namespace engine
