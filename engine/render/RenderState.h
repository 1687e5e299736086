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
};

}  // namespace engine
