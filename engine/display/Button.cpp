/*
 * Follows a press through the touch listener added at construction: each touch on the button
 * updates whether the finger is over it and which picture shows, and a lift over it sends the
 * trigger event.
 */
#include "engine/display/Button.h"

#include "engine/display/Touch.h"

namespace engine {

Button::Button(TexturePtr up, TexturePtr down) : Image(up), up_(std::move(up)), down_(std::move(down)) {
  addEventListener(events::kTouch, [this](Event& e) { onTouch(e); });
}

void Button::showState() { setTexture(isPressed() && down_ ? down_ : up_); }

void Button::onTouch(Event& event) {
  auto touch = static_cast<TouchEvent&>(event).touchOn(this);
  if (!touch) return;
  const Point local = touch->location(*this);
  over_ = bounds(this).contains(local.x, local.y);
  switch (touch->phase) {
    case TouchPhase::Began:
      pressed_ = true;
      break;
    case TouchPhase::Moved:
      break;
    case TouchPhase::Ended: {
      const bool fire = pressed_ && over_;
      pressed_ = false;
      showState();
      // Sent last, so listeners find the button already released.
      if (fire) dispatchEventWith(events::kTriggered, true);
      return;
    }
  }
  showState();
}

}  // namespace engine
