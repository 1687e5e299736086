#pragma once
#include <SDL.h>

#include <optional>

#include "engine/runtime/Keys.h"
#include "engine/runtime/Lifecycle.h"

namespace engine {

// The platform key code of an SDL key: Escape and the Android back key are
// back, the menu and application keys menu, the search key search.
std::optional<int> platformKeyCode(SDL_Keycode key);

// Turns the SDL events the runtime answers into its own: a phone's
// background/foreground events and, on a desktop, the window being minimised
// and restored become deactivate/activate (losing keyboard focus does not);
// presses of the three hardware keys (not their auto-repeats) become key-down
// events. Returns true when the event was one of these.
bool handleSdlEvent(const SDL_Event& event, Lifecycle& lifecycle, Keys& keys);

}  // namespace engine
