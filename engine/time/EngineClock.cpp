/*
 * Advances registered objects by ticks, then runs the delayed calls that have come due. An object
 * points back to its clock while the clock's entry holds it weakly, so registration does not keep
 * it alive; add, remove and clear keep both sides in step.
 */
#include "engine/time/EngineClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animatable::~Animatable() { leaveClock(); }

void Animatable::leaveClock() {
  if (clock_) clock_->remove(this);
}

EngineClock::~EngineClock() { clear(); }

void EngineClock::add(const std::shared_ptr<Animatable>& object) {
  // An object belongs to one clock at a time: adding it here takes it off its former clock.
  if (!object || object->clock_ == this) return;
  object->leaveClock();
  object->clock_ = this;
  objects_.push_back({object, object.get()});
}

// Erasing would shift the indices advanceTicks() is walking when an object leaves during its own
// call, so the entry is only emptied.
void EngineClock::remove(Animatable* object) {
  if (!object || object->clock_ != this) return;
  object->clock_ = nullptr;
  for (auto& entry : objects_) {
    if (entry.raw == object) entry.raw = nullptr;  // compacted after the current advance
  }
}

bool EngineClock::contains(const Animatable* object) const { return object && object->clock_ == this; }

size_t EngineClock::size() const {
  return std::count_if(objects_.begin(), objects_.end(), [](const Entry& e) { return e.raw != nullptr; });
}

EngineClock::Handle EngineClock::delayedCall(double seconds, std::function<void()> action) {
  return calls_.add(now_ + std::max<int64_t>(0, std::llround(seconds * kTicksPerSecond)), std::move(action));
}

void EngineClock::cancel(Handle handle) { calls_.cancel(handle); }

void EngineClock::advanceTicks(int64_t ticks) {
  // Moved first, so a delay set by an object during this advance counts from the new time.
  now_ += ticks;
  // Objects added while advancing wait for the next advance.
  const size_t count = objects_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!objects_[i].raw) continue;
    // The lock keeps the object alive through its own call, even if its last outside owner lets
    // go.
    if (auto held = objects_[i].object.lock()) {
      held->advanceTicks(ticks);
    } else {
      objects_[i].raw = nullptr;
    }
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const Entry& e) { return !e.raw; }),
                 objects_.end());
  while (auto due = calls_.popDue(now_)) due->action();
}

void EngineClock::clear() {
  for (auto& entry : objects_) {
    // An expired object may already be destroyed, so its raw pointer is not followed.
    if (entry.raw && !entry.object.expired()) entry.raw->clock_ = nullptr;
  }
  objects_.clear();
  calls_.clear();
}

}  // namespace engine
