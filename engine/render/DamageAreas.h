#pragma once
#include <vector>

#include "engine/geom/Rect.h"

namespace engine {

// The parts of a target to draw again, as a few rectangles: rectangles that
// overlap or touch become the box around them, and past a handful all of
// them become one box, so the scene is walked only a few times.
class DamageAreas {
 public:
  DamageAreas(int width, int height) : target_{0, 0, static_cast<double>(width), static_cast<double>(height)} {}

  // Adds the part of `area` inside the target.
  void add(const Rect& area);
  const std::vector<Rect>& areas() const { return areas_; }

 private:
  static constexpr size_t kMostAreas = 4;
  Rect target_;
  std::vector<Rect> areas_;
};

}  // namespace engine
