#pragma once
#include <optional>

#include "engine/geom/Rect.h"

namespace engine {

// Where a frame is drawn: the window (framebuffer 0, drawn upside down as GL
// counts rows from the bottom) or an offscreen framebuffer (rows from the top,
// so its pixels read back in picture order). The viewport is the part of the
// target, in pixels, that shows the stage's logical area.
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

  bool isWindow() const { return framebuffer == 0; }
};

}  // namespace engine
