/*
 * Moves values through a chain of scheduled calls: start() reads the from values and schedules
 * update(), which writes the values and schedules its successor until the duration has passed. A
 * nonzero pending_ means a call is outstanding. Handlers run last in update(), since they may
 * cancel, restart or destroy the tween.
 */
#include "engine/runtime/Tween.h"

#include <algorithm>

namespace engine {

Tween::Tween(double seconds)
    : duration_(std::max<PlatformTime::Tick>(0, PlatformTime::fromMs(seconds * 1000))) {}

Tween::~Tween() {
  cancel();
  *alive_ = false;
}

Tween& Tween::animate(std::function<double()> get, std::function<void(double)> set, double end) {
  tracks_.push_back({std::move(get), std::move(set), 0, end});
  return *this;
}

Tween& Tween::animate(double* value, double end) {
  return animate([value] { return *value; }, [value](double v) { *value = v; }, end);
}

Tween& Tween::onUpdate(Handler handler) {
  onUpdate_ = std::move(handler);
  return *this;
}

Tween& Tween::onComplete(Handler handler) {
  onComplete_ = std::move(handler);
  return *this;
}

void Tween::start() {
  cancel();
  for (auto& track : tracks_) track.from = track.get();
  startedAt_ = platformTime().now();
  scheduleUpdate();
}

void Tween::cancel() {
  // Counted even when nothing is pending: in the final update pending_ is already 0, and a cancel
  // from onUpdate must still stop onComplete.
  ++generation_;
  if (!running()) return;
  platformTime().cancel(pending_);
  pending_ = 0;
}

void Tween::scheduleUpdate() {
  const auto remaining = startedAt_ + duration_ - platformTime().now();
  // The last wait is cut to the time left, so the final update is due at the end.
  pending_ = platformTime().schedule(std::min(kUpdateTicks, remaining), [this] { update(); });
}

void Tween::update() {
  pending_ = 0;
  const auto elapsed = platformTime().now() - startedAt_;
  // A zero duration counts as finished at once, so the division below never sees 0.
  const bool finished = elapsed >= duration_;
  const double fraction = finished ? 1.0 : static_cast<double>(elapsed) / duration_;
  for (auto& track : tracks_) {
    track.set(finished ? track.to : track.from + (track.to - track.from) * fraction);
  }
  if (!finished) scheduleUpdate();
  // Holding the flag and copying each handler keeps both valid if a handler destroys the tween.
  const auto alive = alive_;
  const auto generation = generation_;
  if (auto handler = onUpdate_) handler();
  // No complete when the update handler destroyed, cancelled or restarted the tween.
  if (!finished || !*alive || generation_ != generation) return;
  if (auto handler = onComplete_) handler();
}

}  // namespace engine
