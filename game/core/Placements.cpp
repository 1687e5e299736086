/*
 * Picks a placement by a random draw and hands it to a replaceable callback; while none is set,
 * the drawn name is logged and dropped, not kept for later.
 */
#include "game/core/Placements.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/runtime/Random.h"

namespace game {
namespace {

std::function<void(const std::string&)>& placementRequest() {
  static std::function<void(const std::string&)> request;
  return request;
}

}  // namespace

std::string placementOfDraw(const std::string& secondName, double draw) {
  // A draw of 0.3 gives floor(1.5) + 1 = 2, so secondName; 0.5 gives floor(2.5) + 1 = 3, so the
  // fixed placement.
  const int drawn = static_cast<int>(std::floor(draw * 5)) + 1;
  return drawn > 2 ? "anouncements_tivana_salon" : secondName;
}

void requestPlacement(const std::string& secondName) {
  const std::string placement = placementOfDraw(secondName, engine::nextRandom());
  if (!placementRequest()) {
    engine::logLine("cross-promotion: placement \"" + placement + "\" requested before the application exists");
    return;
  }
  placementRequest()(placement);
}

void setPlacementRequest(std::function<void(const std::string& placement)> request) {
  placementRequest() = std::move(request);
}

}  // namespace game
