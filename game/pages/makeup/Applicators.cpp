/*
 * Keeps up to two tool pictures on the page, hidden until a touch calls for one. Painting touches
 * go through follow(), which hides both and then shows the one for the finger's half of the
 * screen, or none once the finger lifts or reaches the bars.
 */
#include "game/pages/makeup/Applicators.h"

#include "game/core/SharedState.h"
#include "game/pages/look/LookFrames.h"
#include "game/pages/look/PageParts.h"
#include "game/pages/makeup/Makeup.h"
#include "game/pages/makeup/MakeupLayout.h"

namespace game::makeup {

engine::ImagePtr Applicators::added(const engine::TexturePtr& picture, const std::string& name) {
  auto image = namedImage(picture, name, {});
  image->setVisible(false);
  image->setTouchable(false);
  page_.addChild(image);
  return image;
}

// Nothing old is removed here, so remove() has to come before a second make(); an empty right name
// leaves playToolR_ untouched.
void Applicators::make(const std::string& left, const std::string& right) {
  const engine::TextureAtlas* atlas = page_.textures().applicators.get();
  playToolL_ = added(look::lookFrame(atlas, left), "playToolL");
  if (!right.empty()) playToolR_ = added(look::lookFrame(atlas, right), "playToolR");
}

void Applicators::makeLipstick(const engine::TexturePtr& picture) {
  Face::removeAndDispose(playToolL_);
  playToolL_ = added(picture, "playToolL");
  playToolL_->setRotation(kLipToolTurn);
}

void Applicators::remove() {
  Face::removeAndDispose(playToolL_);
  Face::removeAndDispose(playToolR_);
}

void Applicators::hide() {
  for (const engine::ImagePtr& tool : {playToolL_, playToolR_}) {
    if (tool) tool->setVisible(false);
  }
}

bool Applicators::onBars(const engine::Touch& touch) { return touch.globalY >= kBarsLineY + 2 * state().ratioY2; }

void Applicators::place(const engine::ImagePtr& tool, double x, double y) {
  if (!tool) return;
  tool->setPosition(x, y);
  tool->setVisible(true);
}

// An applicator must have been made before, as its size is read here. With leftDx 1/8, a picture
// 80 wide is placed 10 left of the finger.
void Applicators::follow(const engine::Touch& touch, double leftDx, double rightDx, double dyFactor) {
  if (touch.phase == engine::TouchPhase::Ended || onBars(touch)) return hide();
  const double x = touch.globalX, y = touch.globalY - state().ratioY2;
  const bool leftHalf = x <= kMiddleX;
  // A one-handed tool has no right picture, so the left one serves both halves.
  const engine::ImagePtr& shown = leftHalf && playToolR_ ? playToolR_ : playToolL_;
  hide();
  place(shown, x - shown->width() * (shown == playToolR_ ? rightDx : leftDx), y - shown->height() * dyFactor);
}

}  // namespace game::makeup
