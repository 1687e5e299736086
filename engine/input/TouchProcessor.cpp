/*
 * Queues finger phases, then turns each into a TouchEvent for the object hit when the touch began,
 * held only weakly between phases.
 */
#include "engine/input/TouchProcessor.h"

#include "engine/display/Stage.h"

namespace engine {

void TouchProcessor::enqueue(TouchPhase phase, double stageX, double stageY) {
  queue_.push_back({phase, stageX, stageY});
}

void TouchProcessor::deliverQueued() {
  while (!queue_.empty()) {
    // Copied and popped first, since a listener may enqueue or reset while the event is out.
    const Pending next = queue_.front();
    queue_.pop_front();
    deliver(next);
  }
}

void TouchProcessor::cancel() {
  active_ = false;
  target_.reset();
}

void TouchProcessor::reset() {
  cancel();
  queue_.clear();
}

void TouchProcessor::deliver(const Pending& pending) {
  if (pending.phase == TouchPhase::Began) {
    if (active_) return;  // a second finger is ignored
    DisplayObject* hit = stage_.hitTest(pending.x, pending.y);
    if (!hit) return;
    active_ = true;
    target_ = hit->weak_from_this();
    // A Began event reports its own position as the previous one, so its movement is zero.
    lastX_ = pending.x;
    lastY_ = pending.y;
  } else if (!active_) {
    return;
  }
  auto target = target_.lock();
  // Cleared before dispatch, so a listener already finds the touch over; the local pointer keeps
  // the target alive meanwhile.
  if (pending.phase == TouchPhase::Ended) cancel();
  if (!target || target->stage() != &stage_) {
    cancel();
    return;
  }
  Touch touch;
  touch.phase = pending.phase;
  touch.globalX = pending.x;
  touch.globalY = pending.y;
  touch.previousGlobalX = lastX_;
  touch.previousGlobalY = lastY_;
  touch.target = target.get();
  lastX_ = pending.x;
  lastY_ = pending.y;
  TouchEvent event(touch);
  target->dispatchEvent(event);
}

}  // namespace engine
