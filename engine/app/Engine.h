#pragma once
#include <memory>

#include "engine/app/KeptScene.h"
#include "engine/display/FrameListeners.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchProcessor.h"
#include "engine/render/Painter.h"
#include "engine/time/EngineClock.h"
#include "engine/time/FrameRate.h"

namespace engine {

// The display engine: the stage, its clock, its touches and its drawing.
// One displayed frame runs, in order: queued touches, the frame event to
// every object on the stage that listens (depth first, parent before
// children), the engine clock, then drawing. While stopped, nothing of this
// happens; platform time is not the engine's and goes on.
class Engine {
 public:
  static constexpr int kFramesPerSecond = engine::kFramesPerSecond;
  static constexpr int64_t kTicksPerFrame = engine::kTicksPerFrame;

  // `withPainter`: draw through GL ES (a context must be current); without it
  // the engine runs the same logic and draws nothing.
  Engine(double stageWidth, double stageHeight, bool withPainter);
  ~Engine();

  Stage& stage() { return *stage_; }
  EngineClock& clock() { return clock_; }
  TouchProcessor& touches() { return touches_; }
  Painter* painter() { return painter_.get(); }

  void start() { running_ = true; }
  // Stops frames, the clock and drawing; a touch under way is dropped.
  void stop();
  bool isRunning() const { return running_; }

  // The window in pixels and the part of it that shows the stage.
  void setScreen(int pixelWidth, int pixelHeight, const Rect& viewport);
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  const Rect& viewport() const { return viewport_; }
  // Device pixels to stage coordinates, through the viewport.
  Point screenToStage(double px, double py) const;

  // One displayed frame (does nothing while stopped).
  void advanceFrame();
  // Whether a frame ends by drawing the stage (on unless told otherwise). A
  // run that nobody watches skips it; the game behaves the same.
  void setDrawsFrames(bool draws) { drawsFrames_ = draws; }
  // Brings the window's picture up to date with the stage (black outside the
  // viewport): only the parts that changed since the last picture are drawn
  // again, and when nothing changed nothing is drawn or shown.
  void render();
  // The next picture is drawn whole (the window lost what it showed).
  void redrawWholeScreen() { scene_.redrawWhole(); }
  // Draws the stage once without showing it, so that the GL driver's work
  // done only at a context's first drawing (the programs' first draws, the
  // kept picture made and first copied) is paid now, while nothing waits on
  // a frame. The next frame still draws and shows the whole picture.
  void warmUpDrawing();
  // Whether the window's buffer keeps its picture across presents: then the
  // changed parts are drawn straight into it, else into a picture of the
  // screen's own that is copied whole into the window for each frame shown.
  void setWindowKeepsItsPicture(bool keeps) { scene_.keepInWindow(keeps); }
  // Draw calls the stage takes, as of the last frame drawn.
  int lastDrawCalls() const { return lastDrawCalls_; }
  // Displayed frames run so far.
  int64_t frameCount() const { return frames_; }
  // Frames that gave the window a new picture: only these need presenting.
  int64_t shownFrameCount() const { return shownFrames_; }
  // The parts of the window drawn again since the last call, in pixels (the
  // whole window once they grow many), for a window that shows only those.
  std::vector<Rect> takeShownAreas();
  // Pixels of the screen drawn again for the last picture shown.
  int64_t lastRedrawnPixels() const { return scene_.redrawnPixels(); }

  // The engine of this process (the game has one), or null.
  static Engine* current();

 private:
  void broadcastEnterFrame();
  // The window's screen as the stage is drawn into it.
  RenderTarget screenTarget() const;
  void noteShown(const std::vector<Rect>& areas);
  static constexpr size_t kMostUnshownAreas = 16;
  StagePtr stage_;
  EngineClock clock_;
  TouchProcessor touches_;
  FrameListenerOrder frameListeners_;
  std::unique_ptr<Painter> painter_;
  bool running_ = false;
  bool drawsFrames_ = true;
  int screenWidth_ = 0, screenHeight_ = 0;
  Rect viewport_;
  KeptScene scene_;
  int lastDrawCalls_ = 0;
  std::vector<Rect> unshown_;  // parts drawn again since takeShownAreas()
  int64_t frames_ = 0;
  int64_t shownFrames_ = 0;
};

}  // namespace engine
