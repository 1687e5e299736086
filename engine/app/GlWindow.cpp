#include "engine/app/GlWindow.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>

#include "engine/app/PreservedSwap.h"
#include "engine/core/Log.h"
#include "engine/render/Gpu.h"
#include "engine/render/TilePool.h"

namespace engine {
namespace {

// SDL makes X11 contexts through GLX unless told to use EGL, the one that can
// keep the window's buffer across presents. Whether the game asked for it
// (elsewhere, or where the player has chosen either way already, it does not).
bool askForEglOnX11() {
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0 || SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL)) return false;
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  return true;
}

void startVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no video: ") + SDL_GetError());
}

void askForGlEs2() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

GlWindow::GlWindow(const std::string& title, int pixelWidth, int pixelHeight, bool resizable) {
  startVideo();
  const bool eglAskedFor = askForEglOnX11();
  std::string failure = open(title, pixelWidth, pixelHeight, resizable);
  if (!failure.empty() && eglAskedFor) {
    logLine("no EGL window (" + failure + "); opening the window the default way");
    // SDL's video keeps to EGL once it has chosen it: the second try starts it afresh.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    startVideo();
    failure = open(title, pixelWidth, pixelHeight, resizable);
  }
  if (!failure.empty()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(failure);
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(1);
  keepsItsPicture_ = keepWindowBufferAcrossPresents();
  gpu::setAvailable(true);
}

std::string GlWindow::open(const std::string& title, int pixelWidth, int pixelHeight, bool resizable) {
  askForGlEs2();
  // Window units are pixels here, so mouse positions and drawing agree.
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixelWidth,
                             pixelHeight, flags);
  if (!window_) return std::string("no window: ") + SDL_GetError();
  context_ = SDL_GL_CreateContext(window_);
  if (context_) return "";
  const std::string failure = std::string("no GL ES 2 context: ") + SDL_GetError();
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  return failure;
}

GlWindow::~GlWindow() {
  tilePool::clear();
  gpu::setAvailable(false);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void GlWindow::present() { SDL_GL_SwapWindow(window_); }

bool GlWindow::lostItsPicture(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      return true;
    default:
      return false;
  }
}

}  // namespace engine
