#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/app/SubBufferCopy.h"
#include "engine/geom/Rect.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// The program's window with a GL ES 2 context made current. Under SDL's
// offscreen video driver (tests, CI) there is no visible window and the same
// GL path renders into memory.
class GlWindow {
 public:
  // Opens the window; throws std::runtime_error when no GL ES 2 context can be
  // made. On X11, unless the player chooses (SDL_VIDEO_X11_FORCE_EGL), the
  // context is a GLX one where it can copy sub-buffers and an EGL one
  // otherwise, as those can keep the window's picture across presents; where
  // EGL fails the window opens the default way.
  GlWindow(const std::string& title, int pixelWidth, int pixelHeight, bool resizable);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  // The drawable size in pixels (can differ from the window size on high-density screens).
  void drawableSize(int& width, int& height) const;
  // Shows what was drawn: the parts of the window drawn again since the last
  // present (window pixels) where the window shows only those, else all of it.
  // A pixel buffer has nothing to show: the frame goes to the driver.
  void present(const std::vector<Rect>& areas);
  // Whether the window's buffer still holds its last picture after a present,
  // so that a frame need draw into it only what changed: for a window, asked
  // for at opening and read back from the driver, never assumed; the offscreen
  // driver draws into a pixel buffer, which by EGL's rules no swap touches.
  bool keepsItsPicture() const { return keepsItsPicture_; }
  // Whether `event` says the window lost what it showed (uncovered, resized,
  // restored): its next picture must be drawn whole.
  static bool lostItsPicture(const SDL_Event& event);

 private:
  // Opens the window and its context; what failed, or empty (on failure no
  // window is left open).
  std::string open(const std::string& title, int pixelWidth, int pixelHeight, bool resizable);
  void close();
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool keepsItsPicture_ = false;
  bool pixelBuffer_ = false;
  std::optional<SubBufferCopy> subBufferCopy_;
};

}  // namespace engine
