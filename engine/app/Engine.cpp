#include "engine/app/Engine.h"

#include <utility>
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

// Pictures are large buffers that come and go with every page, and the GL
// driver takes and frees a buffer for the batches of every frame (400 kB for
// 5,000 quads). Buffers from 512 kB up (nearly every picture) are mapped apart
// and given back whole when freed. Smaller ones, the driver's among them, stay
// in the heap, and the heap is not shrunk while less than 64 MB lies free at
// its top: with a threshold below the driver's buffers, or the C library's
// small trim threshold, they were mapped, or the heap grown and shrunk, about
// twenty times a frame, each time on fresh pages. What a page change leaves
// free inside the heap is handed back once a second (kFramesBetweenTrims), so
// resident memory stays level from page change to page change.
void keepLargeBuffersOutOfTheHeap() {
#ifdef __GLIBC__
  static const bool once = mallopt(M_MMAP_THRESHOLD, 512 << 10) != 0 && mallopt(M_TRIM_THRESHOLD, 64 << 20) != 0;
  (void)once;
#endif
}

constexpr int64_t kFramesBetweenTrims = 60;
// Hands the heap's free pages back to the system (about 0.1 ms, 1 ms at most
// just after a page change).
void giveFreeHeapBack() {
#ifdef __GLIBC__
  malloc_trim(0);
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
  if (frames_ % kFramesBetweenTrims == 0) giveFreeHeapBack();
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

RenderTarget Engine::screenTarget() const {
  return {0, screenWidth_, screenHeight_, viewport_, stage_->stageWidth(), stage_->stageHeight(), std::nullopt};
}

void Engine::render() {
  if (!painter_) return;
  painter_->resetDrawCalls();
  const std::vector<Rect> changed = scene_.changes(*painter_, *stage_, screenTarget());
  lastDrawCalls_ = painter_->drawCalls();
  if (changed.empty()) return;
  scene_.redrawAndShow(*painter_, changed);
  noteShown(changed);
  ++shownFrames_;
}

void Engine::noteShown(const std::vector<Rect>& areas) {
  const Rect whole{0, 0, static_cast<double>(screenWidth_), static_cast<double>(screenHeight_)};
  if (unshown_.size() == 1 && unshown_.front() == whole) return;
  unshown_.insert(unshown_.end(), areas.begin(), areas.end());
  // Nobody takes them (a benchmark or test that presents whole), or several
  // frames ran in one turn: beyond a few, the whole window stands for them.
  if (unshown_.size() > kMostUnshownAreas) unshown_ = {whole};
}

std::vector<Rect> Engine::takeShownAreas() { return std::exchange(unshown_, {}); }

void Engine::warmUpDrawing() {
  if (!painter_ || !drawsFrames_) return;
  scene_.redrawAndShow(*painter_, scene_.changes(*painter_, *stage_, screenTarget()));
  scene_.redrawWhole();
}

}  // namespace engine
