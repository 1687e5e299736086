/*
 * Measures the strip as the union of its children's boxes in the asked space, passing over the
 * marker.
 */
#include "game/pages/makeup/ItemStrip.h"

#include <optional>

namespace game::makeup {

engine::Rect ItemStrip::bounds(const engine::DisplayObject* space) const {
  std::optional<engine::Rect> all;
  for (const engine::DisplayObjectPtr& child : children()) {
    if (child.get() == marker_) continue;
    const engine::Rect box = child->bounds(space);
    all = all ? all->united(box) : box;
  }
  if (all) return *all;
  // With nothing to measure, the box is empty and sits at the strip's own origin.
  const engine::Point origin = transformationMatrixTo(space).apply(0, 0);
  return {origin.x, origin.y, 0, 0};
}

}  // namespace game::makeup
