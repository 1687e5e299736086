/*
 * Runs an engine under test control, with or without GL drawing. Touches are only queued by down,
 * move and up, and take effect when frames() steps the engine; tap queues both phases and runs
 * that frame itself. Before each frame the file loader is drained, so loads finish at the same
 * frame on every run. Pictures come back either from the window's own pixels or by drawing the
 * stage anew.
 */
#include "tests/support/EngineHarness.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/app/GlWindow.h"
#include "engine/bitmap/PngFile.h"
#include "engine/display/Container.h"
#include "engine/display/StageCapture.h"
#include "engine/runtime/FileLoader.h"
#include "engine/time/PlatformTime.h"

namespace testkit {
namespace {
constexpr int kWindowWidth = 800, kWindowHeight = 1400;
}

engine::GlWindow& ensureGl() {
  // A function-local static, so the window is made at the first call and every later call gets the
  // same one.
  static std::unique_ptr<engine::GlWindow> window =
      std::make_unique<engine::GlWindow>("tests", kWindowWidth, kWindowHeight, false);
  return *window;
}

engine::Bitmap readWindow(int width, int height) {
  engine::Bitmap upsideDown(width, height);
  // Reads the window itself, whatever framebuffer was bound before.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The engine draws a screen of this size into the bottom-left of the window.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels().data());
  engine::Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    // GL gives the bottom row first, so the rows are copied in reverse: of 4 rows, row 0 comes
    // from row 3.
    std::copy_n(upsideDown.pixel(0, height - 1 - y), width * 4, picture.pixel(0, y));
  }
  return picture;
}

EngineHarness::EngineHarness(double stageWidth, double stageHeight, Drawing drawing) {
  // The context has to be current before an engine that draws with GL is built.
  if (drawing == Drawing::Gl) ensureGl();
  engine_ = std::make_unique<engine::Engine>(stageWidth, stageHeight, drawing == Drawing::Gl);
  // The stepper refers to the engine on the heap, so moving the harness leaves that reference
  // valid.
  stepper_ = std::make_unique<engine::FrameStepper>(*engine_);
  engine_->start();
}

EngineHarness::~EngineHarness() = default;

void EngineHarness::frames(int count) {
  for (int i = 0; i < count; ++i) {
    engine::FileLoader::waitIdle();
    stepper_->frames(1);
  }
}

bool EngineHarness::framesUntil(const std::function<bool()>& done, int maxFrames) {
  // The condition is tested before each frame, so no frame runs if it already holds.
  for (int i = 0; i < maxFrames && !done(); ++i) frames(1);
  return done();
}

void EngineHarness::down(double x, double y) { engine_->touches().enqueue(engine::TouchPhase::Began, x, y); }
void EngineHarness::move(double x, double y) { engine_->touches().enqueue(engine::TouchPhase::Moved, x, y); }
void EngineHarness::up(double x, double y) { engine_->touches().enqueue(engine::TouchPhase::Ended, x, y); }

void EngineHarness::tap(double x, double y) {
  down(x, y);
  up(x, y);
  frames(1);
}

engine::DisplayObject* EngineHarness::find(const std::string& path) {
  engine::DisplayObject* node = &stage();
  std::stringstream parts(path);
  std::string name;
  // An empty path gives the stage itself. A missing name, or a step into something that isn't a
  // container, ends the walk with null.
  while (node && std::getline(parts, name, '/')) {
    auto* container = dynamic_cast<engine::Container*>(node);
    node = container ? container->getChildByName(name).get() : nullptr;
  }
  return node;
}

engine::Bitmap EngineHarness::capture() {
  return engine::captureStage(engine_->painter(), engine_->stage(), engine_->screenWidth(), engine_->screenHeight(), engine_->viewport());
}

std::string EngineHarness::writePng(const engine::Bitmap& bitmap, const std::string& name) {
  std::filesystem::create_directories(TEST_OUTPUT_DIR);
  const std::string path = std::string(TEST_OUTPUT_DIR) + "/" + name;
  engine::writePngFile(path, bitmap);
  return path;
}

}  // namespace testkit
