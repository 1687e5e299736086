#pragma once
#include <SDL.h>

namespace engine {

class Engine;

// Turns SDL's mouse and finger events into the engine's one touch, in stage
// coordinates through the viewport. The mouse acts as a finger while its left
// button is down; touches SDL copies into mouse events are not counted twice.
// Returns true when the event was a touch or mouse event.
bool feedTouchEvent(Engine& engine, const SDL_Event& event);

}  // namespace engine
