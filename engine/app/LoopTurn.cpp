#include "engine/app/LoopTurn.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/FrameStepper.h"
#include "engine/time/PlatformTime.h"

namespace engine {
namespace {
constexpr Uint32 kShortestTurnMs = 1;
}  // namespace

void waitForNextTurn(const FrameStepper& stepper, double msSinceAdvanced) {
  SDL_Delay(kShortestTurnMs);
  // Platform time moves at the next turn only, so the time spent since it
  // last moved counts against what is left until the next frame or timer.
  const PlatformTime::Tick untilFrame = stepper.ticksToNextFrame();
  const PlatformTime::Tick untilDue = std::min(untilFrame, platformTime().ticksUntilDue().value_or(untilFrame));
  const double dueMs = static_cast<double>(untilDue) / PlatformTime::kTicksPerMs;
  const double idleMs = dueMs - msSinceAdvanced - kShortestTurnMs;
  if (idleMs > 0) platformTime().waitForPosted(idleMs);
}

}  // namespace engine
