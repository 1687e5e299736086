#pragma once
#include "engine/display/Container.h"

namespace engine {

// A container that cuts the drawing and the touches of its children to a
// rectangle. The rectangle is normally in the container's own coordinates
// (it scrolls and scales with it) and then stands for the container's size;
// it can instead be fixed in stage coordinates.
class ClipContainer : public Container {
 public:
  enum class Space { Local, Stage };

  explicit ClipContainer(Rect clip = {}, Space space = Space::Local) : clip_(clip), space_(space) {}

  Rect bounds(const DisplayObject* space) const override;
  DisplayObject* hitTest(double lx, double ly) override;
  void render(Painter& painter, const RenderState& state) override;

 private:
  // Whether a point in this container's own coordinates is inside the clip.
  bool clipContains(double lx, double ly) const;
  Rect clip_;
  Space space_;
};

using ClipContainerPtr = std::shared_ptr<ClipContainer>;

}  // namespace engine
