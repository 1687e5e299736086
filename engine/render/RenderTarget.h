#pragma once
#include <optional>

#include "engine/geom/Rect.h"

namespace engine {

// Where a frame is drawn: the window (framebuffer 0, drawn upside down as GL
// counts rows from the bottom) or an offscreen framebuffer (rows from the top,
// so its pixels read back in picture order, unless laid out like the window).
// The viewport is the part of the target, in pixels, that shows the stage's
// logical area.
struct RenderTarget {
  unsigned framebuffer = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  Rect viewport;
  double stageWidth = 0;
  double stageHeight = 0;
  // Only this part of the target (whole pixels, rows from the top) is
  // cleared and drawn; the rest keeps what it shows. None: all of it.
  std::optional<Rect> redrawn;
  // An offscreen picture laid out as the window is, rows from the bottom, so
  // that it is copied onto the window as it is.
  bool likeTheWindow = false;

  // Its rows count from the bottom, as GL counts them: drawn upside down.
  bool rowsFromBottom() const { return framebuffer == 0 || likeTheWindow; }
};

}  // namespace engine
