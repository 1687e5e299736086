/*
 * Applies one clip rectangle to size, touches and drawing, converting it or the tested point
 * according to the space it is given in. A stage clip leaves the size to the children.
 */
#include "engine/display/ClipContainer.h"

#include "engine/render/Painter.h"

namespace engine {

Rect ClipContainer::bounds(const DisplayObject* space) const {
  if (space_ == Space::Local) return transformedBounds(clip_, space);
  return Container::bounds(space);
}

bool ClipContainer::clipContains(double lx, double ly) const {
  if (space_ == Space::Local) return clip_.contains(lx, ly);
  const Point global = transformationMatrixTo(nullptr).apply(lx, ly);
  return clip_.contains(global.x, global.y);
}

DisplayObject* ClipContainer::hitTest(double lx, double ly) {
  if (!visible() || !touchable() || !clipContains(lx, ly)) return nullptr;
  return hitTestChildren(lx, ly);
}

void ClipContainer::render(Painter& painter, const RenderState& state) {
  Rect inTarget;
  if (space_ == Space::Local) {
    inTarget = state.toTarget.transformRect(clip_);
  } else {
    // Goes from stage to local, then to target: with the container at stage x 100 and a target
    // scale of 2, stage x 150 is local 50 and target 300.
    const Matrix stageToTarget = transformationMatrixTo(nullptr).inverted().then(state.toTarget);
    inTarget = stageToTarget.transformRect(clip_);
  }
  RenderState clipped = state;
  inTarget = inTarget.wholePixels();
  // Intersected with the clip already in force, so a nested container can only narrow it.
  clipped.setClip(state.clip() ? state.clip()->intersection(inTarget) : inTarget);
  renderChildren(painter, clipped);
}

}  // namespace engine
