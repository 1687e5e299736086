/*
 * Asks Container::hitTest() first, then falls back to the stage for points on the canvas, edges
 * included.
 */
#include "engine/display/Stage.h"

namespace engine {

DisplayObject* Stage::hitTest(double lx, double ly) {
  if (DisplayObject* hit = Container::hitTest(lx, ly)) return hit;
  const bool onCanvas = lx >= 0 && ly >= 0 && lx <= width_ && ly <= height_;
  return onCanvas ? this : nullptr;
}

}  // namespace engine
