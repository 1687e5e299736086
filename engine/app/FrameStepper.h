#pragma once
#include <cstdint>

#include "engine/app/Engine.h"

namespace engine {

// Moves platform time and the engine's frames together: a displayed frame
// every 1000 ticks (1/60 s) of platform time while the engine runs. The game
// feeds it the wall clock; tests and scripted runs feed it virtual time.
class FrameStepper {
 public:
  explicit FrameStepper(Engine& engine) : engine_(engine) {}

  // Platform time moves on by `ticks`; every frame boundary crossed runs one
  // displayed frame (when the engine is running).
  void advanceTicks(int64_t ticks);
  void advanceMs(double ms);
  // Platform time moves on by `ms` of the wall clock, as advanceMs, except
  // that after a stall at most kMaxCatchUpFrames frames run: the stall's time
  // beyond them passes first, without frames. A game that missed frames thus
  // neither spends the next turn on frames nobody sees nor falls further
  // behind; below 15 frames a second it slows down instead. The wall
  // clock's parts of a tick are carried from turn to turn, not dropped.
  void catchUpMs(double ms);
  static constexpr int kMaxCatchUpFrames = 4;
  // Platform time left until the next frame boundary.
  int64_t ticksToNextFrame() const { return Engine::kTicksPerFrame - intoFrame_; }
  // Exactly `count` displayed frames, with the platform time they take.
  void frames(int count);

 private:
  Engine& engine_;
  int64_t intoFrame_ = 0;  // ticks since the last frame boundary
  double carriedTicks_ = 0;  // the part of a tick catchUpMs() has not passed on yet
};

}  // namespace engine
