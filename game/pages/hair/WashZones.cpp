/*
 * Lays out the touch zones of the wash stage as fixed rectangles in page units.
 */
#include "game/pages/hair/WashZones.h"

#include <vector>

namespace game::hair {

HitZones shampooCells(bool longHair) {
  std::vector<engine::Rect> cells;
  for (double x : {258.25, 321.75, 385.25, 448.75}) cells.push_back({x, 147.65, 63, 101});
  for (double x : {226.5, 290.0, 353.5, 417.0, 480.5}) cells.push_back({x, 248.85, 63, 101});
  for (double x : {214.55, 264.85, 455.0, 505.45}) cells.push_back({x, 350.05, 50, 96});
  constexpr std::array<double, 4> kStrands{204.55, 276.75, 421.55, 493.75};
  for (double x : kStrands) cells.push_back({x, 446.95, 72, 54});
  if (longHair) {
    // These rows carry on from the strand tops at 446.95 with the same 54.8 pitch. The 16 extra
    // cells come last, so the first 17 indices mean the same cells for both hair lengths.
    for (double x : kStrands) {
      for (double y : {501.75, 556.55, 611.35, 666.15}) cells.push_back({x, y, 72, 54});
    }
  }
  return HitZones(std::move(cells));
}

HitZones brushZones() { return HitZones({{180, 130, 395, 200}, {165, 330, 189, 391}, {405, 330, 189, 391}}); }

engine::Rect grabBox(const engine::Rect& buttonOnStage) {
  return {buttonOnStage.x, buttonOnStage.y, buttonOnStage.width, 116};
}

}  // namespace game::hair
