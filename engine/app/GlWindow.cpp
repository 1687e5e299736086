#include "engine/app/GlWindow.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstring>
#include <stdexcept>

#include "engine/app/PreservedSwap.h"
#include "engine/app/SubBufferCopy.h"
#include "engine/core/Log.h"
#include "engine/render/Gpu.h"
#include "engine/render/TilePool.h"

namespace engine {
namespace {

// SDL makes X11 contexts through GLX unless told to use EGL. Whether the game
// may choose between them (elsewhere, or where the player has chosen either
// way already, it does not).
bool mayChooseX11Context() {
  return std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0 && !SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
}

// SDL's offscreen video draws into an EGL pixel buffer, on which a swap has
// no effect: the picture stays as it is.
bool drawsIntoPixelBuffer() { return std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0; }

void startVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no video: ") + SDL_GetError());
}

// SDL's video keeps to the context library it loaded first: another one
// needs the video started afresh.
void restartVideoWithEgl(bool egl) {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl ? "1" : "0");
  startVideo();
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
  // No depth buffer (SDL asks for one by default): the engine never tests
  // depth, and without one Mesa's software GL draws a quad that crosses the
  // window's edge without cutting it up first.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

GlWindow::GlWindow(const std::string& title, int pixelWidth, int pixelHeight, bool resizable) {
  startVideo();
  const bool mayChoose = mayChooseX11Context();
  std::string failure = open(title, pixelWidth, pixelHeight, resizable);
  if (failure.empty()) subBufferCopy_ = SubBufferCopy::ofCurrentWindow();
  // On X11 a GLX window that copies sub-buffers keeps its picture in its
  // back buffer and shows only what changed. Otherwise EGL, whose preserved
  // swap keeps the picture but sends the whole window; where EGL fails, the
  // default way after all.
  if (mayChoose && !subBufferCopy_) {
    close();
    restartVideoWithEgl(true);
    failure = open(title, pixelWidth, pixelHeight, resizable);
    if (!failure.empty()) {
      logLine("no EGL window (" + failure + "); opening the window the default way");
      restartVideoWithEgl(false);
      failure = open(title, pixelWidth, pixelHeight, resizable);
    }
  }
  if (!failure.empty()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(failure);
  }
  SDL_GL_MakeCurrent(window_, context_);
  SDL_GL_SetSwapInterval(1);
  pixelBuffer_ = drawsIntoPixelBuffer();
  keepsItsPicture_ = pixelBuffer_ || subBufferCopy_ || keepWindowBufferAcrossPresents();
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

void GlWindow::close() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
}

GlWindow::~GlWindow() {
  tilePool::clear();
  gpu::setAvailable(false);
  close();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void GlWindow::present(const std::vector<Rect>& areas) {
  if (pixelBuffer_) return glFlush();
  if (!subBufferCopy_) return SDL_GL_SwapWindow(window_);
  int width = 0, height = 0;
  drawableSize(width, height);
  subBufferCopy_->show(areas, height);
}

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
