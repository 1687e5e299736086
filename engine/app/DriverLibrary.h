#pragma once
#include <SDL.h>

namespace engine {

// A library of the GL driver that SDL draws through: the one the player
// names to SDL in the environment variable `setting`, or `usual`. Opened
// while running, so that the game also runs where there is none (null then).
void* openDriverLibrary(const char* setting, const char* usual);

// A call of such a library by name; null where the library or the call is missing.
template <typename Call>
Call driverCall(void* library, const char* name) {
  return library ? reinterpret_cast<Call>(SDL_LoadFunction(library, name)) : nullptr;
}

}  // namespace engine
