#pragma once
#include <functional>
#include <memory>

#include "engine/time/PlatformTime.h"

namespace engine {

// A timer on platform time: it ticks every `delay` ms once started, and after
// `repeatCount` ticks (0: never) it stops and reports complete. It goes on
// while the display engine is stopped. Destroying it cancels it.
class Timer {
 public:
  using Handler = std::function<void()>;

  explicit Timer(double delayMs, int repeatCount = 0);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  // Starts ticking, the first tick one full delay from now. No effect while running.
  void start();
  // Stops ticking; the tick count stays.
  void stop();
  // Stops and sets the tick count back to 0.
  void reset();

  bool running() const { return pending_ != 0; }
  int currentCount() const { return count_; }
  double delayMs() const { return delayMs_; }
  // Takes effect from the next start.
  int repeatCount() const { return repeatCount_; }

  // Replace the handlers; an empty handler removes one.
  void onTick(Handler handler) { onTick_ = std::move(handler); }
  void onComplete(Handler handler) { onComplete_ = std::move(handler); }

 private:
  void schedule();
  void tick();

  double delayMs_;
  int repeatCount_;
  int count_ = 0;
  PlatformTime::Handle pending_ = 0;
  Handler onTick_;
  Handler onComplete_;
  // Lets a tick notice that a handler destroyed the timer.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
