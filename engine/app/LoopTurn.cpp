#include "engine/app/LoopTurn.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/FrameStepper.h"
#include "engine/time/PlatformTime.h"

namespace engine {
namespace {
constexpr Uint32 kShortestTurnMs = 1;
}  // namespace

void waitForNextTurn(const FrameStepper& stepper) {
  SDL_Delay(kShortestTurnMs);
  // Platform time moves at the next turn only, so the time slept already
  // counts against what is left until the next frame or timer.
  const PlatformTime::Tick due = platformTime().ticksUntilDue().value_or(stepper.ticksToNextFrame());
  const double idleMs =
      static_cast<double>(std::min(stepper.ticksToNextFrame(), due)) / PlatformTime::kTicksPerMs - kShortestTurnMs;
  if (idleMs > 0) platformTime().waitForPosted(idleMs);
}

}  // namespace engine
