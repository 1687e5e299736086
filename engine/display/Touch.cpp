/*
 * Converts a touch to an object's own coordinates and filters touch events by target and phase.
 */
#include "engine/display/Touch.h"

#include "engine/display/DisplayObject.h"

namespace engine {

Point Touch::location(const DisplayObject& space) const { return space.globalToLocal(globalX, globalY); }

std::optional<Touch> TouchEvent::touchOn(const DisplayObject* within, std::optional<TouchPhase> phase) const {
  if (!touch_.target || !within || !touch_.target->isDescendantOf(within)) return std::nullopt;
  // Without a requested phase, a touch in any phase matches.
  if (phase && *phase != touch_.phase) return std::nullopt;
  return touch_;
}

}  // namespace engine
