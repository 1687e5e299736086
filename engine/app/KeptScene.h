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

// The screen's picture kept from frame to frame, so that a frame draws again
// only the parts of it that changed and a frame where nothing changed draws
// nothing. Where the window's buffer keeps its picture across presents, the
// window itself is the kept picture. Otherwise the picture is kept in one of
// its own and copied whole into the window for each frame shown, as the
// window's buffers then hold nothing defined after a present.
class KeptScene {
 public:
  // Whether the picture is kept in the window's own buffer (the window keeps
  // its picture) or in a picture of its own; a change draws the next frame whole.
  void keepInWindow(bool inWindow);
  // Walks `scene` without drawing it and keeps what it would draw into
  // `screen`, batch by batch; returns the parts of the screen that now differ
  // from the kept picture (none: nothing to draw or show).
  std::vector<Rect> changes(Painter& painter, DisplayObject& scene, const RenderTarget& screen);
  // Clears and draws again those parts of the kept picture from the batches
  // kept by changes(), without walking the scene again; a picture of its own
  // is then copied whole into the window.
  void redrawAndShow(Painter& painter, const std::vector<Rect>& areas);
  // The next frame draws everything again (the screen was resized, shown
  // again or went undrawn for a while).
  void redrawWhole() { whole_ = true; }
  // Pixels drawn again by the last redrawAndShow().
  int64_t redrawnPixels() const { return redrawnPixels_; }

 private:
  void fitTo(const RenderTarget& screen);
  // Where the kept picture is drawn: the window or the picture of its own.
  RenderTarget keptPicture() const;
  bool inWindow_ = false;
  RenderTarget screen_;
  std::unique_ptr<ScreenPicture> picture_;
  FrameRecord kept_;  // what the kept picture shows
  FrameRecord next_;
  bool whole_ = true;
  int64_t redrawnPixels_ = 0;
};

}  // namespace engine
