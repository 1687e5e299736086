#include "engine/app/DriverLibrary.h"

namespace engine {

void* openDriverLibrary(const char* setting, const char* usual) {
  const char* named = SDL_getenv(setting);
  return SDL_LoadObject(named ? named : usual);
}

}  // namespace engine
