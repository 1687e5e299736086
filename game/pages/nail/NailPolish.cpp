// The nail page's nail tools: a touch on a nail polishes it or changes its
// length with the picked item; on the remover page a tissue follows the
// finger and 20 rubs over one nail take its sticker, then its polish.
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/nail/Nail.h"
#include "game/pages/nail/NailValue.h"

namespace game {

using namespace nail;

namespace {
constexpr double kNailBurstScale = 2;
constexpr double kTissueDx = 2.8, kTissueDy = 16;
}  // namespace

void Nail::touchcolor(engine::Event& event) {
  const auto touch = static_cast<engine::TouchEvent&>(event).touchOn(this, engine::TouchPhase::Began);
  if (!touch) return;
  const int zone = nailZones().atStage(touch->globalX, touch->globalY, ratioY2());
  if (zone == 0) return;
  if (guide_.showing()) guide_.end(NailGuide::flagOfPage(numPage_));
  changeNail(zone - 1);
}

void Nail::changeNail(int finger) {
  if (nowSub_ == 0) return;
  SoundLoad::play("colornail");
  MyMovie& clip = hands_.nail(finger);
  const int value = clip.currentFrame();
  const int item = nowSub_ - 1;
  int changed = value;
  switch (numPage_) {
    case kPolishA: changed = polished(value, 0, item); break;
    case kPolishB: changed = polished(value, 1, item); break;
    case kLength: changed = lengthened(value, item); break;
  }
  clip.setCurrentFrame(changed);
  burst(kNailBurst[finger], kNailBurstScale);
  saveTheGame();
}

void Nail::touchclear(engine::Event& event) {
  const auto touch = static_cast<engine::TouchEvent&>(event).touchOn(this);
  if (!touch) return;
  switch (touch->phase) {
    case engine::TouchPhase::Began:
      placeTissue(*touch);
      countclear_ = {};
      break;
    case engine::TouchPhase::Moved: {
      placeTissue(*touch);
      const int zone = nailZones().atStage(touch->globalX, touch->globalY, ratioY2());
      if (zone == 0) break;
      const int finger = zone - 1;
      if (++countclear_[finger] != kRubsToWipe) break;
      if (guide_.showing()) guide_.end(NailGuide::flagOfPage(kRemover));
      countclear_[finger] = 0;
      clearNail(finger, touch->globalX, touch->globalY - ratioY2());
      break;
    }
    case engine::TouchPhase::Ended: imgTissue_->removeFromParent(); break;
  }
}

// The tissue sits under the finger, hidden over the tool bar (from stage y 909 down).
void Nail::placeTissue(const engine::Touch& touch) {
  if (imgTissue_->parent() != this) addChild(imgTissue_);
  imgTissue_->setAlpha(touch.globalY < kTissueLine ? 1 : 0);
  imgTissue_->setPosition(touch.globalX - imgTissue_->width() / kTissueDx,
                          touch.globalY - imgTissue_->height() / kTissueDy - ratioY2());
}

void Nail::clearNail(int finger, double x, double y) {
  MyMovie& sticker = hands_.sticker(finger);
  MyMovie& nail = hands_.nail(finger);
  if (sticker.visible()) {
    sticker.setVisible(false);
  } else if (isPolished(nail.currentFrame())) {
    nail.setCurrentFrame(wiped(nail.currentFrame()));
  } else {
    return;
  }
  SoundLoad::play("clear");
  showEffect("nail", x, y);
  saveTheGame();
}

}  // namespace game
