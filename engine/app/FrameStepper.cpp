#include "engine/app/FrameStepper.h"

#include <algorithm>
#include <cmath>

#include "engine/time/PlatformTime.h"

namespace engine {

void FrameStepper::advanceTicks(int64_t ticks) {
  while (ticks > 0) {
    // From 700 ticks into a frame, 1500 ticks go as 300, 1000 and 200, running two frames.
    const int64_t step = std::min(ticks, Engine::kTicksPerFrame - intoFrame_);
    platformTime().advance(step);
    ticks -= step;
    intoFrame_ += step;
    if (intoFrame_ == Engine::kTicksPerFrame) {
      intoFrame_ = 0;
      engine_.advanceFrame();
    }
  }
}

void FrameStepper::advanceMs(double ms) { advanceTicks(PlatformTime::fromMs(ms)); }

void FrameStepper::catchUpMs(double ms) {
  // Whole ticks only; the part of a tick left over goes with the next turn,
  // so that platform time keeps pace with the wall clock over many turns.
  const double exact = ms * PlatformTime::kTicksPerMs + carriedTicks_;
  const int64_t ticks = static_cast<int64_t>(std::floor(exact));
  carriedTicks_ = exact - static_cast<double>(ticks);
  const int64_t room = kMaxCatchUpFrames * Engine::kTicksPerFrame - intoFrame_;
  if (ticks <= room) return advanceTicks(ticks);
  platformTime().advance(ticks - room);
  advanceTicks(room);
}

void FrameStepper::frames(int count) {
  for (int i = 0; i < count; ++i) advanceTicks(Engine::kTicksPerFrame - intoFrame_);
}

}  // namespace engine
