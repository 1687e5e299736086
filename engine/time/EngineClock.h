#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/FrameRate.h"
#include "engine/time/TimedQueue.h"

namespace engine {

class EngineClock;

// Something the engine clock moves on: frame clips, particle systems.
// Time comes in ticks of 1/60000 s (one displayed frame = 1000 ticks).
class Animatable {
 public:
  virtual ~Animatable();
  virtual void advanceTicks(int64_t ticks) = 0;
  // The clock this object is on, or null.
  EngineClock* clock() const { return clock_; }
  // Takes the object off its clock, if it is on one.
  void leaveClock();

 private:
  friend class EngineClock;
  EngineClock* clock_ = nullptr;
};

// The engine's clock: it advances only the objects added to it and runs its
// delayed calls. It stands still while the engine is stopped.
class EngineClock {
 public:
  static constexpr int64_t kTicksPerSecond = engine::kTicksPerSecond;
  ~EngineClock();

  void add(const std::shared_ptr<Animatable>& object);
  void remove(Animatable* object);
  bool contains(const Animatable* object) const;
  size_t size() const;

  using Handle = uint64_t;
  // Calls `action` once after `seconds` of engine time; cancel() stops it.
  Handle delayedCall(double seconds, std::function<void()> action);
  void cancel(Handle handle);
  size_t pendingCalls() const { return calls_.size(); }

  void advanceTicks(int64_t ticks);
  // Takes everything off the clock and drops every delayed call.
  void clear();

 private:
  struct Entry {
    std::weak_ptr<Animatable> object;
    Animatable* raw;
  };
  std::vector<Entry> objects_;
  TimedQueue calls_;
  int64_t now_ = 0;
};

}  // namespace engine
