#include "engine/runtime/Timer.h"

#include <algorithm>

namespace engine {

Timer::Timer(double delayMs, int repeatCount) : delayMs_(delayMs), repeatCount_(repeatCount) {}

Timer::~Timer() {
  stop();
  *alive_ = false;
}

void Timer::start() {
  if (!running()) schedule();
}

void Timer::stop() {
  if (!running()) return;
  platformTime().cancel(pending_);
  pending_ = 0;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::schedule() {
  // At least one tick apart: a repeating timer with no delay would otherwise
  // fall due again at once, forever, inside one advance of time.
  const PlatformTime::Tick delay = std::max<PlatformTime::Tick>(1, PlatformTime::fromMs(delayMs_));
  pending_ = platformTime().schedule(delay, [this] { tick(); });
}

void Timer::tick() {
  const int count = ++count_;
  const bool completes = repeatCount_ > 0 && count >= repeatCount_;
  pending_ = 0;
  if (!completes) schedule();
  const auto alive = alive_;
  if (auto handler = onTick_) handler();
  // No complete when the tick handler destroyed or reset the timer.
  if (!completes || !*alive || count_ != count) return;
  if (auto handler = onComplete_) handler();
}

}  // namespace engine
