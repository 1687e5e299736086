#pragma once
#include <optional>

#include "engine/display/Event.h"
#include "engine/geom/Rect.h"

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

// The one finger (or the mouse acting as one), in stage coordinates.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  double globalX = 0;
  double globalY = 0;
  double previousGlobalX = 0;
  double previousGlobalY = 0;
  DisplayObject* target = nullptr;  // chosen when the touch began

  // The touch's position in the coordinates of `space`.
  Point location(const DisplayObject& space) const;
};

// Sent on the touch's target; it bubbles through the target's ancestors.
class TouchEvent : public Event {
 public:
  explicit TouchEvent(const Touch& touch) : Event(events::kTouch, true), touch_(touch) {}

  const Touch& touch() const { return touch_; }
  // The touch if it began on `within` or one of its descendants and (when
  // given) is in `phase`; otherwise nothing.
  std::optional<Touch> touchOn(const DisplayObject* within, std::optional<TouchPhase> phase = std::nullopt) const;

 private:
  Touch touch_;
};

}  // namespace engine
