/*
 * Linear searches that return the list index plus one, so reordering the zones renumbers them.
 */
#include "game/core/HitZones.h"

namespace game {

int HitZones::at(double x, double y) const {
  for (size_t i = 0; i < zones_.size(); ++i) {
    if (holds(zones_[i], x, y)) return static_cast<int>(i) + 1;
  }
  return 0;
}

// An area reaching into zones 2 and 3 gives 2.
int HitZones::overlapping(const engine::Rect& area) const {
  for (size_t i = 0; i < zones_.size(); ++i) {
    if (overlap(zones_[i], area)) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace game
