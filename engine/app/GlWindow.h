#pragma once
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

// The program's window with a GL ES 2 context made current. Under SDL's
// offscreen video driver (tests, CI) there is no visible window and the same
// GL path renders into memory.
class GlWindow {
 public:
  // Opens the window; throws std::runtime_error when no GL ES 2 context can be made.
  GlWindow(const std::string& title, int pixelWidth, int pixelHeight, bool resizable);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  // The drawable size in pixels (can differ from the window size on high-density screens).
  void drawableSize(int& width, int& height) const;
  void present();
  // Whether `event` says the window lost what it showed (uncovered, resized,
  // restored): its next picture must be drawn whole.
  static bool lostItsPicture(const SDL_Event& event);

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
