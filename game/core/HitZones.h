#pragma once
#include <vector>

#include "engine/geom/Rect.h"

namespace game {

// Numbered rectangles on a page, tried in their order; the first that holds a
// point gives its number (1 for the first), 0 when none does. A rectangle
// holds [x, x + width) x [y, y + height) in real arithmetic, so two zones that
// share an edge never both claim a point on it.
class HitZones {
 public:
  HitZones() = default;
  explicit HitZones(std::vector<engine::Rect> zones) : zones_(std::move(zones)) {}

  // The zone under a touch given in stage units: the page hangs `ratioY2`
  // below the stage's top, so the touch's y is taken less that first.
  int atStage(double stageX, double stageY, double ratioY2) const { return at(stageX, stageY - ratioY2); }
  // The zone under a point in page units.
  int at(double x, double y) const;
  // The first zone that a rectangle in page units overlaps (any shared area).
  int overlapping(const engine::Rect& area) const;

  const std::vector<engine::Rect>& zones() const { return zones_; }

  static bool holds(const engine::Rect& zone, double x, double y) {
    return x >= zone.x && x < zone.right() && y >= zone.y && y < zone.bottom();
  }
  static bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
  }

 private:
  std::vector<engine::Rect> zones_;
};

}  // namespace game
