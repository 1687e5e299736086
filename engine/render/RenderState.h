#pragma once
#include <optional>

#include "engine/display/BlendMode.h"
#include "engine/geom/Matrix.h"

namespace engine {

class DisplayObject;

// What a parent hands down to a child while drawing: where the child's
// coordinates land in target pixels, the combined alpha, the blend mode in
// force and the clip rectangle (whole target pixels) if any.
struct RenderState {
  Matrix toTarget;
  double alpha = 1;
  BlendMode blendMode = BlendMode::Normal;
  std::optional<Rect> clip;

  // The state for a child of the object this state belongs to.
  RenderState forChild(const DisplayObject& child) const;
  // Turns `out`, a copy of this state, into the state for `child`: only the
  // parts a child changes are written (a container draws all its children
  // through one such copy).
  void placeChild(const DisplayObject& child, RenderState& out) const;
};

}  // namespace engine
