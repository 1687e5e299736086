#pragma once
#include "engine/display/Event.h"
#include "engine/display/Touch.h"
#include "engine/geom/Rect.h"
#include "game/core/HitZones.h"

namespace game {
class Makeup;
}

namespace game::makeup {

// The makeup tools that work on the eyes themselves. A lens is dragged from
// the bar onto an eye: the eyes close, that eye takes the lens's colour and
// they open again. A lash stroke that starts on an eye and sweeps up and
// outward adds a lash level on that side, up to four.
class EyeTools {
 public:
  explicit EyeTools(Makeup& page) : page_(page) {}
  EyeTools(const EyeTools&) = delete;
  EyeTools& operator=(const EyeTools&) = delete;

  // "touch" of lens item `item` (1..10).
  void touchEye(engine::Event& event, int item);
  // The lash tool comes in: its applicators, no stroke begun, its page handler.
  void startLashes();
  // The zones of the left (1) and right (2) eye a lash stroke starts on;
  // the eyeshadow is rubbed on the same lids.
  static const HitZones& lids();

 private:
  void getLash(const engine::Touch& touch);

  Makeup& page_;
  engine::Point remember_{};
  engine::Point beginpoint_{-1, -1};
  int beginZone_ = 0;
};

}  // namespace game::makeup
