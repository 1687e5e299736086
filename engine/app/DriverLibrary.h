#pragma once
#include <SDL.h>

namespace engine {

// A library of the GL driver that SDL draws through: the one the player
// names to SDL in the environment variable `setting`, or `usual`. Opened
// while running, so that the game also runs where there is none.
class DriverLibrary {
 public:
  DriverLibrary(const char* setting, const char* usual);
  bool opened() const { return library_ != nullptr; }
  // A call of the library by name; null where the library or the call is missing.
  template <typename Call>
  Call call(const char* name) const {
    return library_ ? reinterpret_cast<Call>(SDL_LoadFunction(library_, name)) : nullptr;
  }

 private:
  void* library_;
};

}  // namespace engine
