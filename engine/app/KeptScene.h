#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/FrameRecord.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ScreenPicture.h"

namespace engine {

class DisplayObject;
class Painter;

// The screen's picture kept from frame to frame in a picture of its own, so
// that a frame draws again only the parts of it that changed and a frame
// where nothing changed draws nothing. What the window shows is this picture
// copied whole: the window's own buffers hold nothing defined after a swap.
class KeptScene {
 public:
  // Walks `scene` without drawing it and keeps what it would draw into
  // `screen`, batch by batch; returns the parts of the screen that now differ
  // from the kept picture (none: nothing to draw or show).
  std::vector<Rect> changes(Painter& painter, DisplayObject& scene, const RenderTarget& screen);
  // Clears and draws again those parts of the kept picture from the batches
  // kept by changes(), without walking the scene again, then copies the
  // picture whole into the screen.
  void redrawAndShow(Painter& painter, const std::vector<Rect>& areas);
  // The next frame draws everything again (the screen was resized, shown
  // again or went undrawn for a while).
  void redrawWhole() { whole_ = true; }
  // Pixels drawn again by the last redrawAndShow().
  int64_t redrawnPixels() const { return redrawnPixels_; }

 private:
  void fitTo(const RenderTarget& screen);
  RenderTarget screen_;
  std::unique_ptr<ScreenPicture> picture_;
  FrameRecord kept_;  // what the kept picture shows
  FrameRecord next_;
  bool whole_ = true;
  int64_t redrawnPixels_ = 0;
};

}  // namespace engine
