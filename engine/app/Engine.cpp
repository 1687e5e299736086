#include "engine/app/Engine.h"

#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/Gpu.h"
#include "engine/render/TextureUploads.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
// The real time a frame gives to sending large pictures to the GPU.
constexpr double kUploadMsPerFrame = 10;

// Pictures are large buffers that come and go with every page. The C
// library's allocator would otherwise move its threshold for mapping them
// up to their size and keep them in its heap once freed, so resident memory
// creeps up page change after page change; a fixed threshold maps each one
// of them and gives it back whole when it is freed. Fresh pages cost faults
// (a fifth of a headless run's CPU), but the default grows resident memory
// by a third to a half over a 20,000-frame round of the pages.
void keepLargeBuffersOutOfTheHeap() {
#ifdef __GLIBC__
  static const bool once = mallopt(M_MMAP_THRESHOLD, 256 * 1024) != 0;
  (void)once;
#endif
}

}  // namespace

Engine::Engine(double stageWidth, double stageHeight, bool withPainter)
    : stage_(std::make_shared<Stage>(stageWidth, stageHeight)), touches_(*stage_) {
  keepLargeBuffersOutOfTheHeap();
  if (withPainter) painter_ = std::make_unique<Painter>();
  setScreen(static_cast<int>(stageWidth), static_cast<int>(stageHeight), {0, 0, stageWidth, stageHeight});
  gCurrent = this;
}

Engine::~Engine() {
  stage_->dispose();
  clock_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::current() { return gCurrent; }

void Engine::stop() {
  running_ = false;
  touches_.reset();
}

void Engine::setScreen(int pixelWidth, int pixelHeight, const Rect& viewport) {
  screenWidth_ = pixelWidth;
  screenHeight_ = pixelHeight;
  viewport_ = viewport;
  scene_.redrawWhole();
}

Point Engine::screenToStage(double px, double py) const {
  if (viewport_.width <= 0 || viewport_.height <= 0) return {px, py};
  return {(px - viewport_.x) * stage_->stageWidth() / viewport_.width,
          (py - viewport_.y) * stage_->stageHeight() / viewport_.height};
}

void Engine::broadcastEnterFrame() {
  // Held for the whole frame event, as listeners may take others away.
  std::vector<DisplayObjectPtr> listeners;
  for (DisplayObject* node : frameListeners_.on(*stage_)) {
    if (auto held = node->weak_from_this().lock()) listeners.push_back(std::move(held));
  }
  for (auto& node : listeners) {
    // An object taken off the stage by an earlier listener hears nothing more this frame.
    if (node->stage() == stage_.get()) node->dispatchEventWith(events::kEnterFrame);
  }
}

void Engine::advanceFrame() {
  if (!running_) return;
  ++frames_;
  touches_.deliverQueued();
  broadcastEnterFrame();
  clock_.advanceTicks(kTicksPerFrame);
  // Large pictures go up a few bands a frame, well inside the frame's time.
  textureUploads::send(kUploadMsPerFrame);
  if (drawsFrames_) {
    render();
  } else {
    // Nobody keeps track of what changed meanwhile.
    gpu::takeChangedTextures();
    scene_.redrawWhole();
  }
}

void Engine::render() {
  if (!painter_) return;
  const RenderTarget screen{
      0, screenWidth_, screenHeight_, viewport_, stage_->stageWidth(), stage_->stageHeight(), std::nullopt};
  painter_->resetDrawCalls();
  const std::vector<Rect> changed = scene_.changes(*painter_, *stage_, screen);
  lastDrawCalls_ = painter_->drawCalls();
  if (changed.empty()) return;
  scene_.redrawAndShow(*painter_, *stage_, changed);
  ++shownFrames_;
}

}  // namespace engine
