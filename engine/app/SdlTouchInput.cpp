/*
 * Filters SDL events down to one finger and the left mouse button, maps their pixels to the stage
 * and queues them as touch phases on the engine. Flags kept between calls remember what is down,
 * so a move or release counts only after its press. The queue is delivered at the start of the
 * engine's next frame.
 */
#include "engine/app/SdlTouchInput.h"

#include "engine/app/Engine.h"

namespace engine {
namespace {

void enqueueAtPixel(Engine& engine, TouchPhase phase, double px, double py) {
  if (!engine.isRunning()) return;
  const Point at = engine.screenToStage(px, py);
  engine.touches().enqueue(phase, at.x, at.y);
}

SDL_FingerID gFinger = 0;
bool gFingerDown = false;
bool gMouseDown = false;

// A finger or button still down when the game leaves the foreground may never
// report its release; forgetting it keeps later touches from being ignored.
void forgetTouch() { gFingerDown = gMouseDown = false; }

bool leavesTheForeground(const SDL_Event& event) {
  if (event.type == SDL_APP_WILLENTERBACKGROUND) return true;
  return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED;
}

void feedFinger(Engine& engine, const SDL_TouchFingerEvent& f, Uint32 type) {
  // SDL gives finger positions as fractions of the window: 0.5 across a 1280 pixel screen is pixel
  // 640.
  const double px = f.x * engine.screenWidth(), py = f.y * engine.screenHeight();
  if (type == SDL_FINGERDOWN) {
    if (gFingerDown) return;  // only the first finger counts
    gFingerDown = true;
    gFinger = f.fingerId;
    enqueueAtPixel(engine, TouchPhase::Began, px, py);
    return;
  }
  // Moves and releases of a second finger, or of one already forgotten, are dropped.
  if (!gFingerDown || f.fingerId != gFinger) return;
  if (type == SDL_FINGERUP) gFingerDown = false;
  enqueueAtPixel(engine, type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, px, py);
}

}  // namespace

bool feedTouchEvent(Engine& engine, const SDL_Event& event) {
  if (leavesTheForeground(event) || !engine.isRunning()) forgetTouch();
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      feedFinger(engine, event.tfinger, event.type);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      // SDL's mouse copies of touches queue nothing, but they are still mouse events, so the
      // result is true.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
      gMouseDown = true;
      enqueueAtPixel(engine, TouchPhase::Began, event.button.x, event.button.y);
      return true;
    case SDL_MOUSEBUTTONUP:
      // Without a recorded press, as after forgetTouch, the release queues nothing.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !gMouseDown) return true;
      gMouseDown = false;
      enqueueAtPixel(engine, TouchPhase::Ended, event.button.x, event.button.y);
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !gMouseDown) return true;
      enqueueAtPixel(engine, TouchPhase::Moved, event.motion.x, event.motion.y);
      return true;
    default:
      return false;
  }
}

}  // namespace engine
