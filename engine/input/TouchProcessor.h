#pragma once
#include <deque>
#include <memory>

#include "engine/display/Touch.h"

namespace engine {

class Stage;

// Turns finger positions into touch events. One finger at a time. The target
// is found when the touch begins (top-most by bounds, alpha ignored); every
// later phase goes to that same target wherever the finger is, unless the
// target has left the stage meanwhile.
class TouchProcessor {
 public:
  explicit TouchProcessor(Stage& stage) : stage_(stage) {}

  // Queue a phase at stage coordinates; queued phases are delivered, in
  // order, at the start of the next frame.
  void enqueue(TouchPhase phase, double stageX, double stageY);
  void deliverQueued();
  // Forgets the current touch (its target hears nothing more).
  void cancel();
  // Forgets the current touch and every queued phase (the engine stopped).
  void reset();

 private:
  struct Pending {
    TouchPhase phase;
    double x, y;
  };
  void deliver(const Pending& pending);
  Stage& stage_;
  std::deque<Pending> queue_;
  bool active_ = false;
  std::weak_ptr<class DisplayObject> target_;
  double lastX_ = 0, lastY_ = 0;
};

}  // namespace engine
