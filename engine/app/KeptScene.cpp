/*
 * Draws a frame in two steps. changes() walks the scene with sending off, so the painter only
 * records into next_, and compares that with kept_ to find the areas that differ. redrawAndShow()
 * then draws those areas from kept_ without another walk, so it must follow changes(). While
 * whole_ is set, the comparison is skipped and the entire screen is one area.
 */
#include "engine/app/KeptScene.h"

#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/render/Gpu.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {
constexpr uint32_t kOutsideTheStage = 0xFF000000;  // black around the viewport
}  // namespace

void KeptScene::keepInWindow(bool inWindow) {
  if (inWindow == inWindow_) return;
  inWindow_ = inWindow;
  // The new place does not hold the frame last shown, so the next one is drawn whole.
  picture_.reset();
  whole_ = true;
}

void KeptScene::fitTo(const RenderTarget& screen) {
  if (screen.pixelWidth != screen_.pixelWidth || screen.pixelHeight != screen_.pixelHeight ||
      screen.viewport != screen_.viewport || screen.stageWidth != screen_.stageWidth ||
      screen.stageHeight != screen_.stageHeight) {
    whole_ = true;
  }
  screen_ = screen;
  const bool pictureFits =
      picture_ && picture_->pixelWidth() == screen.pixelWidth && picture_->pixelHeight() == screen.pixelHeight;
  if (!inWindow_ && !pictureFits) {
    // Freed before its successor is made, so two screen-sized pictures never exist at once.
    picture_.reset();
    picture_ = std::make_unique<ScreenPicture>(screen.pixelWidth, screen.pixelHeight);
    whole_ = true;
  }
}

RenderTarget KeptScene::keptPicture() const {
  if (inWindow_) return screen_;
  // Outside window mode picture_ is null until fitTo() has run.
  return picture_->target(screen_.stageWidth, screen_.stageHeight, screen_.viewport);
}

std::vector<Rect> KeptScene::changes(Painter& painter, DisplayObject& scene, const RenderTarget& screen) {
  fitTo(screen);
  // Restored after the walk; when it was off, the returned list stays empty.
  const bool sending = painter.sending();
  painter.setSending(false);
  painter.setRecord(&next_);
  painter.begin(keptPicture());
  scene.render(painter, painter.stageState());
  painter.finish();
  painter.setRecord(nullptr);
  painter.setSending(sending);
  // Pictures made while walking (a text laid out anew) count in this frame.
  const std::vector<unsigned> changedTextures = gpu::takeChangedTextures();
  std::vector<Rect> areas;
  if (sending && whole_) {
    areas.push_back(Rect{0, 0, static_cast<double>(screen.pixelWidth), static_cast<double>(screen.pixelHeight)});
  } else if (sending) {
    areas = next_.changesFrom(kept_, changedTextures, screen.pixelWidth, screen.pixelHeight);
  }
  // From here kept_ describes the new frame, which the picture matches only once redrawAndShow()
  // has drawn the returned areas.
  std::swap(kept_, next_);
  next_.clear();
  // With sending off (a benchmark weighing the engine alone) nothing reaches
  // the kept picture, which falls behind its record: it is drawn whole once
  // sending is back.
  whole_ = !sending;
  return areas;
}

void KeptScene::redrawAndShow(Painter& painter, const std::vector<Rect>& areas) {
  RenderTarget part = keptPicture();
  redrawnPixels_ = 0;
  for (const Rect& area : areas) {
    redrawnPixels_ += static_cast<int64_t>(area.width * area.height);
    part.redrawn = area;
    painter.begin(part, kOutsideTheStage);
    kept_.sendTo(painter, area);
    painter.finish();
  }
  if (!inWindow_) picture_->showInWindow();
}

}  // namespace engine
