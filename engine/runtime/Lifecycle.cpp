/*
 * Sets the active flag before calling the listeners, so isActive() already gives the new state
 * inside them; a repeated call notifies them again.
 */
#include "engine/runtime/Lifecycle.h"

#include <SDL.h>

namespace engine {

void Lifecycle::activate() {
  active_ = true;
  activateListeners_.call();
}

void Lifecycle::deactivate() {
  active_ = false;
  deactivateListeners_.call();
}

void Lifecycle::setKeepAwake(bool keepAwake) {
  keepAwake_ = keepAwake;
  if (keepAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace engine
