#pragma once
#include <vector>

#include "engine/geom/Rect.h"

namespace engine {

// The parts of a target to draw again, as a few rectangles: rectangles that
// overlap or touch become the box around them, and past a handful all of
// them become one box, so the scene is walked only a few times. Areas that
// cover most of the target become the whole target: drawing all of it costs
// no more then (it is cleared at once instead of part by part).
class DamageAreas {
 public:
  DamageAreas(int width, int height) : target_{0, 0, static_cast<double>(width), static_cast<double>(height)} {}

  // Adds the part of `area` inside the target.
  void add(const Rect& area);
  const std::vector<Rect>& areas() const { return areas_; }
  // Everything is drawn again: nothing added can change that.
  bool whole() const { return areas_.size() == 1 && areas_.front() == target_; }

 private:
  static constexpr size_t kMostAreas = 4;
  static constexpr double kMostOfTheTarget = 0.75;
  // The areas become one box past kMostAreas, the whole target past kMostOfTheTarget.
  void collapse();
  Rect target_;
  std::vector<Rect> areas_;
};

}  // namespace engine
