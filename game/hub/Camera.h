#pragma once
#include <memory>
#include <vector>

#include "engine/display/Quad.h"
#include "game/hub/CameraPopup.h"

namespace game {

class Main;

// The menu's camera: a picture of the whole screen as the player sees it,
// but without the menu buttons, the current page's mark and the caption,
// with the shutter sound and a white flash that fades over 20 frames; then
// the picture pop-up offers to share or save it.
class Camera {
 public:
  static constexpr int kFlashFrames = 20;

  explicit Camera(Main& hub) : hub_(hub), popup_(hub) {}
  ~Camera();
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  // Takes the picture. A flash still fading gives way to the new one, and a
  // pop-up still open closes first (freeing its picture).
  void playcamera();
  // The hub is being torn down: the flash and the pop-up go.
  void tearDown();

  CameraPopup& popup() { return popup_; }
  // The flash while it fades, or null.
  const std::shared_ptr<engine::Quad>& flash() const { return flash_; }

 private:
  std::vector<engine::DisplayObject*> leftOutOfPicture() const;
  void showFlash();
  void fadeFlash();
  void removeFlash();

  Main& hub_;
  CameraPopup popup_;
  std::shared_ptr<engine::Quad> flash_;
  engine::ListenerId flashFade_ = 0;
  int flashFramesLeft_ = 0;
};

}  // namespace game
