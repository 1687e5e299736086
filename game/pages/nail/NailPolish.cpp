/*
 * Turns touches on the page into new frame numbers for the nail clips, using the arithmetic of
 * NailValue.h. NailToolChange switches the two touch handlers on and off as tool pages open and
 * close. Both handlers find the nail through nailZones(), where zone 0 is no nail and zone n is
 * finger n - 1. Painting reads the tool page and the picked item from the page at the moment of
 * the touch.
 */
#include "game/pages/nail/NailPolish.h"

#include "game/core/SoundLoad.h"
#include "game/pages/look/PageParts.h"
#include "game/pages/nail/Nail.h"
#include "game/pages/nail/NailValue.h"

namespace game::nail {

namespace {
constexpr double kNailBurstScale = 2;
constexpr double kTissueDx = 2.8, kTissueDy = 16;
}  // namespace

NailPolish::NailPolish(Nail& page) : page_(page) {}

NailPolish::~NailPolish() = default;

void NailPolish::makeTissue(engine::TexturePtr picture) {
  imgTissue_ = namedImage(picture, "imgTissue", {0, 0});
  imgTissue_->setTouchable(false);
}

void NailPolish::setNailTouches(bool on) { listen(nailTouches_, on, &NailPolish::touchcolor); }

void NailPolish::setRemover(bool on) {
  // Only the change from off to on clears the counts, so a repeated setRemover(true) keeps the
  // rubs made so far.
  if (on && !remover_) countclear_ = {};
  listen(remover_, on, &NailPolish::touchclear);
}

void NailPolish::stop() {
  setNailTouches(false);
  setRemover(false);
}

// An id of 0 means not listening, so asking twice for the same state registers nothing twice. The
// closure holds `this`, so stop() has to run before this object goes.
void NailPolish::listen(engine::ListenerId& id, bool on, void (NailPolish::*handler)(engine::Event&)) {
  if (on && !id) {
    id = page_.addEventListener(engine::events::kTouch, [this, handler](engine::Event& e) { (this->*handler)(e); });
  } else if (!on && id) {
    page_.removeEventListener(engine::events::kTouch, id);
    id = 0;
  }
}

void NailPolish::touchcolor(engine::Event& event) {
  const auto touch = static_cast<engine::TouchEvent&>(event).touchOn(&page_, engine::TouchPhase::Began);
  if (!touch) return;
  const int zone = nailZones().atStage(touch->globalX, touch->globalY, page_.ratioY2());
  if (zone == 0) return;
  NailGuide& guide = page_.guide();
  if (guide.showing()) guide.end(NailGuide::flagOfPage(page_.toolPage()));
  changeNail(zone - 1);
}

// Item 3 on kPolishB turns frame 61 (bare, length 1) into 30 + 10 + 3 = 43; length 2 then makes it
// 30 + 20 + 3 = 53. With nothing picked there is no sound, burst or save.
void NailPolish::changeNail(int finger) {
  if (page_.picked() == 0) return;
  SoundLoad::play("colornail");
  MyMovie& clip = page_.hands().nail(finger);
  const int value = clip.currentFrame();
  const int item = page_.picked() - 1;
  int changed = value;
  switch (page_.toolPage()) {
    case kPolishA: changed = polished(value, 0, item); break;
    case kPolishB: changed = polished(value, 1, item); break;
    case kLength: changed = lengthened(value, item); break;
  }
  clip.setCurrentFrame(changed);
  page_.burst(kNailBurst[finger], kNailBurstScale);
  page_.saveTheGame();
}

void NailPolish::touchclear(engine::Event& event) {
  const auto touch = static_cast<engine::TouchEvent&>(event).touchOn(&page_);
  if (!touch) return;
  switch (touch->phase) {
    case engine::TouchPhase::Began:
      placeTissue(*touch);
      countclear_ = {};
      break;
    case engine::TouchPhase::Moved: rub(*touch); break;
    case engine::TouchPhase::Ended: imgTissue_->removeFromParent(); break;
  }
}

void NailPolish::rub(const engine::Touch& touch) {
  placeTissue(touch);
  const int zone = nailZones().atStage(touch.globalX, touch.globalY, page_.ratioY2());
  if (zone == 0) return;
  const int finger = zone - 1;
  // Each nail counts its own moves, and a full count starts again from 0, so one long stroke can
  // take the sticker and then, after as many moves again, the polish. A new touch clears every
  // count.
  if (++countclear_[finger] != kRubsToWipe) return;
  NailGuide& guide = page_.guide();
  if (guide.showing()) guide.end(NailGuide::flagOfPage(kRemover));
  countclear_[finger] = 0;
  clearNail(finger, touch.globalX, touch.globalY - page_.ratioY2());
}

// The tissue sits under the finger, hidden over the tool bar (from stage y 909 down).
void NailPolish::placeTissue(const engine::Touch& touch) {
  if (imgTissue_->parent() != &page_) page_.addChild(imgTissue_);
  // Alpha hides the tissue here because showTissue() uses visibility; neither undoes the other.
  imgTissue_->setAlpha(touch.globalY < kTissueLine ? 1 : 0);
  imgTissue_->setPosition(touch.globalX - imgTissue_->width() / kTissueDx,
                          touch.globalY - imgTissue_->height() / kTissueDy - page_.ratioY2());
}

void NailPolish::clearNail(int finger, double x, double y) {
  MyMovie& sticker = page_.hands().sticker(finger);
  MyMovie& nail = page_.hands().nail(finger);
  if (sticker.visible()) {
    sticker.setVisible(false);
  } else if (isPolished(nail.currentFrame())) {
    nail.setCurrentFrame(wiped(nail.currentFrame()));
  } else {
    return;
  }
  SoundLoad::play("clear");
  page_.showEffect("nail", x, y);
  page_.saveTheGame();
}

}  // namespace game::nail
