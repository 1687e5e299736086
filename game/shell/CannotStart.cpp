#include "game/shell/CannotStart.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace game {

bool driverShowsPictures(const char* driver) {
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

void sayCannotStart(const std::string& reason, bool windowed) {
  std::fprintf(stderr, "%s\n", reason.c_str());
  if (!windowed) return;
  // A SIGTERM or Ctrl-C ends this copy even while its box waits: it has
  // nothing to save, and SDL's own handlers would turn the signal into a
  // quit event that the box never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  if (driverShowsPictures(SDL_GetCurrentVideoDriver())) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tivana Rudod cannot start", reason.c_str(), nullptr);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace game
