#include "engine/app/LoopTurn.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/app/FrameStepper.h"
#include "engine/app/GlWindow.h"
#include "engine/time/PlatformTime.h"

namespace engine {
namespace {
constexpr Uint32 kShortestTurnMs = 1;
}  // namespace

double msBetween(uint64_t fromCount, uint64_t toCount) {
  return (toCount - fromCount) * 1000.0 / SDL_GetPerformanceFrequency();
}

void presentIfShown(Engine& engine, GlWindow& window, int64_t shownBefore) {
  if (engine.shownFrameCount() != shownBefore) window.present(engine.takeShownAreas());
}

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
