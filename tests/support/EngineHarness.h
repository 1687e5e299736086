#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/FrameStepper.h"
#include "engine/bitmap/Bitmap.h"

namespace engine {
class GlWindow;
}

namespace testkit {

// Makes the process's one offscreen GL ES context current (made on first use
// and kept for the whole test run, so textures never outlive their context).
// Its window is 800 x 1400 pixels, room for any emulated screen of a test.
engine::GlWindow& ensureGl();

// The last drawn screen of `width` x `height` pixels, top row first.
engine::Bitmap readWindow(int width, int height);

// A stage to test against: real GL drawing offscreen, or logic only.
// Frames and platform time run on the virtual clock.
class EngineHarness {
 public:
  enum class Drawing { Gl, None };
  explicit EngineHarness(double stageWidth = 768, double stageHeight = 1024, Drawing drawing = Drawing::Gl);
  ~EngineHarness();
  EngineHarness(EngineHarness&&) = default;

  engine::Engine& engine() { return *engine_; }
  engine::Stage& stage() { return engine_->stage(); }
  engine::EngineClock& clock() { return engine_->clock(); }

  // Displayed frames; before each, pictures being decoded finish decoding, so
  // a load completes on the frame after it was asked for, every run alike.
  void frames(int count);
  // Frames until `done` holds, at most `maxFrames`; whether it held.
  bool framesUntil(const std::function<bool()>& done, int maxFrames = 600);
  void advanceMs(double ms) { stepper_->advanceMs(ms); }

  // Touch phases at stage points, delivered at the next frame (call frames()).
  void down(double x, double y);
  void move(double x, double y);
  void up(double x, double y);
  // Down and up, delivered in one frame.
  void tap(double x, double y);

  // The object reached by a path of names from the stage ("hub/menu/btnmenu1"), or null.
  engine::DisplayObject* find(const std::string& path);

  // The stage drawn into a picture of the screen's pixel size.
  engine::Bitmap capture();
  // Writes a picture under the build tree's test-output folder; returns the path.
  std::string writePng(const engine::Bitmap& bitmap, const std::string& name);

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::FrameStepper> stepper_;
};

// 0xAARRGGBB of a pixel.
inline uint32_t pixelAt(const engine::Bitmap& bitmap, int x, int y) { return bitmap.argbAt(x, y); }

}  // namespace testkit
