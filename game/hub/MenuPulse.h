#pragma once
#include <memory>

#include "engine/display/Container.h"

namespace game {

// The closed menu button's pulse while the hair page shows a named style:
// each displayed frame the button grows by 0.01 up to 1.1, holds one frame,
// shrinks back to 1 and holds one frame (22 frames a cycle). A stop request
// lets the cycle run on to scale 1. The direction and the stop request
// outlive a menu; the scale is read from the button each frame.
class MenuPulse {
 public:
  explicit MenuPulse(engine::Container& hub) : hub_(hub) {}
  ~MenuPulse() { halt(); }
  MenuPulse(const MenuPulse&) = delete;
  MenuPulse& operator=(const MenuPulse&) = delete;

  // "playanimate": pulses `button` (a pulse already running keeps its pace)
  // and drops a stop request.
  void play(const engine::DisplayObjectPtr& button);
  // "stopanimate": the pulse stops at its next return to scale 1.
  void requestStop() { stopRequested_ = true; }
  // Stops at once, wherever the scale is (the menu is going).
  void halt();
  bool isRunning() const { return frame_ != 0; }

 private:
  void step();
  engine::Container& hub_;
  std::weak_ptr<engine::DisplayObject> button_;
  bool shrinking_ = false;
  bool stopRequested_ = false;
  engine::ListenerId frame_ = 0;
};

}  // namespace game
