#pragma once
#include "engine/display/Container.h"

namespace engine {

// The root of what is shown: a logical canvas (768 units wide in the game),
// drawn into the viewport. A touch that meets no child lands on the stage.
class Stage : public Container {
 public:
  Stage(double width, double height) : width_(width), height_(height) {}

  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }

  DisplayObject* hitTest(double lx, double ly) override;

 private:
  double width_, height_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace engine
