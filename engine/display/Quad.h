#pragma once
#include <cstdint>

#include "engine/display/DisplayObject.h"

namespace engine {

// A solid rectangle of one colour (0xRRGGBB), from its origin.
class Quad : public DisplayObject {
 public:
  Quad(double width, double height, uint32_t rgb = 0xFFFFFF) : width_(width), height_(height), rgb_(rgb) {}

  Rect bounds(const DisplayObject* space) const override;
  void render(Painter& painter, const RenderState& state) override;

 private:
  double width_, height_;
  uint32_t rgb_;
};

}  // namespace engine
