#pragma once
// The page's caption on pages 2 to 6: the title atlas's "label" strip with
// the page's name in the game's language ("sprLabel", its text "txtLabel").
// Once the wait cover is gone it slides down from the top of the stage over
// 20 frames, stays 2.5 s, slides back up over 20 frames and goes. It lies
// directly below the menu's veil, so the menu covers it.
#include <memory>

#include "engine/display/DisplayObject.h"
#include "engine/runtime/Timer.h"
#include "game/core/Face.h"
#include "game/hub/FrameSteps.h"

namespace game {

class Caption {
 public:
  // The caption goes on `hub`, which outlives this object.
  explicit Caption(Face& hub) : hub_(hub), frames_(hub) {}
  Caption(const Caption&) = delete;
  Caption& operator=(const Caption&) = delete;

  // A new hold timer, at every hub start.
  void makeTimer();
  // Slides in the caption of `page`; nothing for pages outside 2..6.
  void createLabel(int page);
  // Takes a caption still showing or sliding off the hub at once.
  void removeCaption();
  // The teardown: the hold timer and the slides stop.
  void cancel();

 private:
  void godown();

  Face& hub_;
  FrameSteps frames_;
  std::unique_ptr<engine::Timer> timerLabel_;
  engine::DisplayObjectPtr sprLabel_;
};

}  // namespace game
