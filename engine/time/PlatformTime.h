#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/time/FrameRate.h"
#include "engine/time/TimedQueue.h"

namespace engine {

// Platform time: the clock of timers, tweens, load completions and sound
// callbacks. It goes on while the display engine is stopped (the game in the
// background). It only moves when advanced: by the frame loop from the wall
// clock in the game, by hand in tests, so tests never sleep.
//
// Time is counted in ticks of 1/60000 s, so one displayed frame at 60 fps is
// exactly 1000 ticks and one millisecond exactly 60: a 3000 ms timer fires on
// exactly the 180th frame, with no rounding drift.
class PlatformTime {
 public:
  using Tick = int64_t;
  static constexpr Tick kTicksPerMs = engine::kTicksPerMs;
  static constexpr Tick kTicksPerSecond = engine::kTicksPerSecond;

  static Tick fromMs(double ms);

  Tick now() const { return now_; }
  double nowMs() const { return static_cast<double>(now_) / kTicksPerMs; }

  using Handle = uint64_t;
  // Runs `action` once when time reaches now + delay. Returns a handle for cancel().
  Handle schedule(Tick delay, std::function<void()> action);
  // Cancels a scheduled action; a cancelled action never runs. Unknown handles are ignored.
  void cancel(Handle handle);
  // Runs `action` on the next advance, on the main thread. Safe to call from any thread.
  void post(std::function<void()> action);
  // Ticks from now until the earliest scheduled action is due; none when no action waits.
  std::optional<Tick> ticksUntilDue() const;
  // Blocks the calling thread until an action is posted or `ms` of the wall
  // clock have passed, whichever comes first (at once when one is posted
  // already); whether a posted action waits. For the game's loop, which sleeps
  // between turns when nothing is on its way; platform time does not move.
  bool waitForPosted(double ms);

  // Moves time forward, running every due action in time order (ties in the
  // order they were scheduled), and every posted action.
  void advance(Tick delta);
  void advanceMs(double ms) { advance(fromMs(ms)); }

  // Actions pending, for tests that check nothing is left behind.
  size_t pendingCount() const;

 private:
  void runPosted();

  Tick now_ = 0;
  TimedQueue due_;
  std::mutex postedMutex_;
  std::condition_variable postedArrived_;
  std::vector<std::function<void()>> posted_;
};

// The one platform clock of the process.
PlatformTime& platformTime();

}  // namespace engine
