/*
 * Loads the library at construction; failure leaves a null handle.
 */
#include "engine/app/DriverLibrary.h"

namespace engine {

DriverLibrary::DriverLibrary(const char* setting, const char* usual) {
  const char* named = SDL_getenv(setting);
  // A `named` that fails to load does not fall back to `usual`.
  library_ = SDL_LoadObject(named ? named : usual);
}

}  // namespace engine
