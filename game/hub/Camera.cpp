/*
 * Captures the stage, lays a white quad over the hub that fades frame by frame, and hands the
 * picture to the pop-up, which stacks its parts directly beneath that quad. The capture therefore
 * comes first, then the quad, then the pop-up. The fade runs from an enter-frame listener on the
 * hub, and removeFlash() takes listener and quad away together.
 */
#include "game/hub/Camera.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/display/StageCapture.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/hub/Main.h"

namespace game {
namespace {
constexpr double kScreenWidth = 768, kScreenHeight = 1366;
// The stage colour, at full alpha: a picture has no see-through parts, not even outside the canvas.
constexpr uint32_t kStageColour = 0xFF000000;
}  // namespace

// The fade listener holds a pointer to this camera, so it must not outlive it.
Camera::~Camera() { removeFlash(); }

void Camera::playcamera() {
  SoundLoad::play("camera");
  // Closed before the capture, or the old pop-up's cover and buttons would be in the new picture.
  popup_.close();
  engine::Engine* engine = engine::Engine::current();
  if (!engine) {
    engine::logLine("Camera: no engine to take a picture of");
    return;
  }
  auto picture = std::make_shared<engine::Bitmap>(engine::captureStage(
      engine->painter(), engine->stage(), engine->screenWidth(), engine->screenHeight(), engine->viewport(), leftOutOfPicture(), nullptr, kStageColour));
  showFlash();
  popup_.open(std::move(picture), *flash_);
}

void Camera::tearDown() {
  removeFlash();
  popup_.close();
}

std::vector<engine::DisplayObject*> Camera::leftOutOfPicture() const {
  std::vector<engine::DisplayObject*> leftOut;
  // Null results are skipped, so a part that is absent needs no special case.
  auto leaveOut = [&](const engine::DisplayObjectPtr& object) {
    if (object) leftOut.push_back(object.get());
  };
  for (int k = 1; k <= Menu::kButtons; ++k) leaveOut(hub_.member("butMenu" + std::to_string(k)));
  for (int k = 3; k <= 6; ++k) leaveOut(hub_.member("maskMenu" + std::to_string(k)));
  leaveOut(hub_.getChildByName("sprLabel"));
  return leftOut;
}

void Camera::showFlash() {
  removeFlash();
  flash_ = std::make_shared<engine::Quad>(kScreenWidth, kScreenHeight, 0xFFFFFF);
  flash_->setName("imgWhite");
  flash_->setY(state().ratioY);
  hub_.addChild(flash_);
  flashFramesLeft_ = kFlashFrames;
  flashFade_ = hub_.addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { fadeFlash(); });
}

void Camera::fadeFlash() {
  --flashFramesLeft_;
  // With 20 frames the first call gives 19/20 = 0.95; the twentieth gives 0 and removes the quad.
  flash_->setAlpha(static_cast<double>(flashFramesLeft_) / kFlashFrames);
  if (flashFramesLeft_ == 0) removeFlash();
}

void Camera::removeFlash() {
  // An id of 0 means no listener, so this can be called when no flash is showing.
  if (flashFade_) hub_.removeEventListener(engine::events::kEnterFrame, flashFade_);
  flashFade_ = 0;
  Face::removeAndDispose(flash_);
}

}  // namespace game
