#pragma once
#include "engine/display/ClipContainer.h"
#include "engine/display/Image.h"
#include "engine/render/TextureAtlas.h"

namespace game::hair {

// The hair page's progress bar: a back picture, a fill that slides in from
// the left inside a 630 x 48 window, and a frame over both. It starts
// invisible (alpha 0); a step shows it, moves the fill, and fades it out at
// its end (0.05 alpha per frame; when the back reaches 0 the fill goes back
// to empty and the fade stops).
class ProgressBar {
 public:
  static constexpr double kFillWidth = 620;
  static constexpr double kFadeStep = 0.05;

  // Adds the three pictures to `page` (frames "barBG", "barTween", "barFrame").
  void build(engine::Container& page, const engine::TextureAtlas* atlas);
  // Alpha 1 on all three, ending a fade.
  void show();
  // The fill at `fraction` (0 empty .. 1 full): x = -620 + 620 fraction.
  void setFill(double fraction);
  void fadeOut();
  // Alpha 0 on all three, ending a fade.
  void hide();
  // The pictures take the frames of another atlas (the cut stage's copy).
  void useFrames(const engine::TextureAtlas* atlas);

  bool fading() const { return fadeListener_ != 0; }
  const engine::ImagePtr& back() const { return back_; }
  const engine::ImagePtr& fill() const { return fill_; }
  const engine::ImagePtr& frame() const { return frame_; }
  const engine::ClipContainerPtr& window() const { return window_; }

 private:
  void setAlpha(double alpha);
  void stopFade();
  void fadeStep();

  engine::ImagePtr back_, fill_, frame_;
  engine::ClipContainerPtr window_;
  engine::ListenerId fadeListener_ = 0;
};

}  // namespace game::hair
