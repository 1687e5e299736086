/*
 * Translates SDL events into lifecycle changes and key presses. Background and window events share
 * the two guarded helpers, so listeners hear of a change once even if both kinds report it.
 */
#include "engine/runtime/SdlRuntimeEvents.h"

namespace engine {
namespace {

void deactivateOnce(Lifecycle& lifecycle) {
  if (lifecycle.isActive()) lifecycle.deactivate();
}

// The lifecycle starts inactive, so the first such event activates it even with no deactivation
// before.
void activateOnce(Lifecycle& lifecycle) {
  if (!lifecycle.isActive()) lifecycle.activate();
}

bool handleWindowEvent(const SDL_WindowEvent& window, Lifecycle& lifecycle) {
  switch (window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      deactivateOnce(lifecycle);
      return true;
    case SDL_WINDOWEVENT_RESTORED:
      // SDL also sends this when a maximised window returns to its normal size; the lifecycle is
      // then usually active and nothing is notified.
      activateOnce(lifecycle);
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<int> platformKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return kKeyBack;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return kKeyMenu;
    case SDLK_AC_SEARCH:
      return kKeySearch;
    default:
      return std::nullopt;
  }
}

bool handleSdlEvent(const SDL_Event& event, Lifecycle& lifecycle, Keys& keys) {
  switch (event.type) {
    case SDL_APP_WILLENTERBACKGROUND:
      deactivateOnce(lifecycle);
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      activateOnce(lifecycle);
      return true;
    case SDL_WINDOWEVENT:
      return handleWindowEvent(event.window, lifecycle);
    case SDL_KEYDOWN: {
      // A held back key would otherwise reach the listeners again with each auto-repeat.
      if (event.key.repeat) return false;
      const auto code = platformKeyCode(event.key.keysym.sym);
      // Other keys are reported as not handled, leaving them to the caller.
      if (!code) return false;
      keys.keyDown(*code);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine
