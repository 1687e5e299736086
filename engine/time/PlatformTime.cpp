/*
 * Moves a tick counter forward on demand and runs what falls due on the way. Scheduled actions
 * wait in a queue under their absolute tick, posted ones in a list guarded by the mutex. The
 * counter and queue have no lock, so scheduling, cancelling and advancing belong on one thread.
 */
#include "engine/time/PlatformTime.h"

#include <chrono>
#include <cmath>

namespace engine {

PlatformTime::Tick PlatformTime::fromMs(double ms) {
  return static_cast<Tick>(std::llround(ms * kTicksPerMs));
}

PlatformTime::Handle PlatformTime::schedule(Tick delay, std::function<void()> action) {
  return due_.add(now_ + (delay > 0 ? delay : 0), std::move(action));
}

void PlatformTime::cancel(Handle handle) { due_.cancel(handle); }

void PlatformTime::post(std::function<void()> action) {
  {
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back(std::move(action));
  }
  postedArrived_.notify_one();
}

std::optional<PlatformTime::Tick> PlatformTime::ticksUntilDue() const {
  const std::optional<Tick> at = due_.earliest();
  if (!at) return std::nullopt;
  return *at > now_ ? *at - now_ : 0;
}

bool PlatformTime::waitForPosted(double ms) {
  std::unique_lock<std::mutex> lock(postedMutex_);
  return postedArrived_.wait_for(lock, std::chrono::duration<double, std::milli>(ms),
                                 [this] { return !posted_.empty(); });
}

void PlatformTime::runPosted() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(postedMutex_);
    // Swapped out under the lock but run after it, so an action can itself post without deadlock.
    batch.swap(posted_);
  }
  for (auto& action : batch) action();
}

void PlatformTime::advance(Tick delta) {
  const Tick end = now_ + (delta > 0 ? delta : 0);
  runPosted();
  while (auto due = due_.popDue(end)) {
    // Each action sees its own due tick as now: one rescheduling itself by 1000 runs at 1000, 2000
    // and 3000 within advance(3000).
    now_ = due->at;
    due->action();
    runPosted();
  }
  now_ = end;
}

size_t PlatformTime::pendingCount() const { return due_.size(); }

PlatformTime& platformTime() {
  static PlatformTime clock;
  return clock;
}

}  // namespace engine
