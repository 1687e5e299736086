/*
 * Runs a key press past the listeners, then requests a quit for an unprevented back key, even when
 * propagation was stopped.
 */
#include "engine/runtime/Keys.h"

namespace engine {

KeyEvent Keys::keyDown(int code) {
  KeyEvent event(code);
  listeners_.callWhile([&event] { return !event.propagationStopped(); }, event);
  if (code == kKeyBack && !event.defaultPrevented()) lifecycle_.requestQuit();
  return event;
}

}  // namespace engine
