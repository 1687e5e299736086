#pragma once
#include <optional>
#include <vector>

#include "engine/geom/Rect.h"

namespace engine {

// Shows only the changed parts of a GLX window. A sub-buffer copy
// (GLX_MESA_copy_sub_buffer) sends rectangles of the window's back buffer to
// the screen and leaves the back buffer as it was, so the back buffer keeps
// the picture from frame to frame and a frame sends the screen only what
// changed, where a swap sends the whole window.
class SubBufferCopy {
 public:
  // The copy for the current context's window; none when the context is not
  // a GLX one or its driver offers no sub-buffer copy.
  static std::optional<SubBufferCopy> ofCurrentWindow();
  // Sends `areas` (window pixels, top left first) of the back buffer to the
  // screen, for a window `pixelHeight` pixels high.
  void show(const std::vector<Rect>& areas, int pixelHeight) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  SubBufferCopy(Copy copy, void* display, unsigned long drawable)
      : copy_(copy), display_(display), drawable_(drawable) {}
  Copy copy_;
  void* display_;
  unsigned long drawable_;
};

}  // namespace engine
