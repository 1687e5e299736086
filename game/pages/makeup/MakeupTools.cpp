// What the makeup tools do on the face: lenses dragged onto an eye, lashes
// brushed up and outward, colours rubbed on, and the clean-up tool.
#include "game/core/HitZones.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/makeup/Makeup.h"
#include "game/pages/makeup/MakeupLayout.h"

namespace game {
namespace {

using namespace makeup;
using engine::TouchPhase;

enum SelectReset { kResetEyes = 1, kResetLashes = 2, kTissue = 3 };

const HitZones& eyeDrops() {
  static const HitZones zones({kLeftEyeDrop, kRightEyeDrop});
  return zones;
}
const HitZones& lids() {
  static const HitZones zones({kLeftLidZone, kRightLidZone});
  return zones;
}
const HitZones& cheeks() {
  static const HitZones zones({kLeftCheekZone, kRightCheekZone});
  return zones;
}
const HitZones& mouth() {
  static const HitZones zones({kMouthZone});
  return zones;
}
const HitZones& tissueZones() {
  static const HitZones zones({kTissueZones.begin(), kTissueZones.end()});
  return zones;
}

bool isLeft(int zone) { return zone == 1; }

}  // namespace

// A lens follows the finger; released so that its picture overlaps an eye's
// drop square (the left one first), both eyes close and that eye takes it.
void Makeup::touchEye(engine::Event& event, int item) {
  const engine::Touch& touch = static_cast<engine::TouchEvent&>(event).touch();
  const engine::ButtonPtr& lens = items_[item - 1];
  switch (touch.phase) {
    case TouchPhase::Began:
      SoundLoad::play("pressmenu");
      remember_ = {lens->x(), lens->y()};
      return;
    case TouchPhase::Moved: {
      const engine::Point at = sprBar_->globalToLocal(touch.globalX, touch.globalY);
      lens->setPosition(at.x - lens->width() / 2, at.y - lens->height() / 2);
      return;
    }
    case TouchPhase::Ended: break;
  }
  getthat_ = item + 1;
  const double r2 = state().ratioY2;
  const engine::Rect dropped{touch.globalX - lens->width() / 2, touch.globalY - r2 - lens->height() / 2,
                             lens->width(), lens->height()};
  if (const int eye = eyeDrops().overlapping(dropped)) {
    side_ = isLeft(eye) ? "left" : "right";
    setItemsTouchable(false);
    startClosingRun(false);
    endGuide();
  }
  visibleArrow(false);
  lens->setPosition(remember_.x, remember_.y);
}

// Both eyes close; once the left one is shut, the eye of `side` takes the
// value `getthat` (the eye reset adds its wash sparkle). The run belongs to
// the tool that started it, whatever tool is current when it ends, and eye
// checks asked for meanwhile wait for the new eyes.
void Makeup::startClosingRun(bool eyeReset) {
  withEyes([this, eyeReset] {
    stopAllEyes();
    for (const MyMoviePtr& clip : {face_.eyeL, face_.eyeR, face_.lashL, face_.lashR}) {
      if (clip) clip->playClose();
    }
    afterClose_ = addEventListener(engine::events::kEnterFrame, [this, eyeReset](engine::Event&) {
      if (!eyesIn() || face_.eyeL->currentFrame() != MyMovie::kClosedFrame) return;
      removeEventListener(engine::events::kEnterFrame, afterClose_);
      afterClose_ = 0;
      SoundLoad::play("star");
      if (eyeReset) showEffect("washHair");
      updateFace(getthat_, kEye);
    });
  });
}

bool Makeup::onBars(const engine::Touch& touch) const { return touch.globalY >= kBarsLineY + 2 * state().ratioY2; }

void Makeup::placeApplicator(const engine::ImagePtr& tool, double x, double y) const {
  if (!tool) return;
  tool->setPosition(x, y);
  tool->setVisible(true);
}

// The applicator under the finger: the left one over the screen's right
// half, the right one over its left half, hidden over the bars. `leftDx`
// and `rightDx` are fractions of the picture's width left of the finger,
// `dyFactor` a fraction of its height above it.
void Makeup::followFinger(const engine::Touch& touch, double leftDx, double rightDx, double dyFactor) {
  if (touch.phase == TouchPhase::Ended || onBars(touch)) return hideApplicators();
  const double x = touch.globalX, y = touch.globalY - state().ratioY2;
  const bool leftHalf = x <= kMiddleX;
  const engine::ImagePtr& shown = leftHalf && playToolR_ ? playToolR_ : playToolL_;
  hideApplicators();
  placeApplicator(shown, x - shown->width() * (shown == playToolR_ ? rightDx : leftDx),
                  y - shown->height() * dyFactor);
}

// A stroke that starts on an eye and ends at least 50 higher and 50 further
// out adds a lash level on that side (up to 4; at 4 it still counts).
void Makeup::getLash(const engine::Touch& touch) {
  followFinger(touch, 1.0 / 8, 3.5 / 4, 1.0 / 8);
  if (touch.phase == TouchPhase::Began) {
    beginZone_ = lids().atStage(touch.globalX, touch.globalY, state().ratioY2);
    beginpoint_ = {touch.globalX, touch.globalY};
    return;
  }
  if (touch.phase != TouchPhase::Ended || beginZone_ == 0) return;
  const double rise = beginpoint_.y - touch.globalY;
  const double outward = isLeft(beginZone_) ? touch.globalX - beginpoint_.x : beginpoint_.x - touch.globalX;
  if (rise < kStrokeRise || outward < kStrokeOutward) return;
  CharacterLook& look = state().look(character_);
  int& level = isLeft(beginZone_) ? look.lashl : look.lashr;
  side_ = isLeft(beginZone_) ? "left" : "right";
  if (level < kTopLashLevel) ++level;
  endGuide();
  updateFace(level, kLash);
  showEffect(isLeft(beginZone_) ? "eyeL" : "eyeR");
}

void Makeup::getES(const engine::Touch& touch) { rubSides(touch, kShadow); }

void Makeup::getCheek(const engine::Touch& touch) { rubSides(touch, kBlush); }

// Eyeshadow and blush: 35 moves inside one side's zone during one touch
// put the chosen colour on that side.
void Makeup::rubSides(const engine::Touch& touch, int type) {
  if (nowsub_ == 0) return;
  followFinger(touch, 0.5, 0.5, 0.5);
  if (touch.phase != TouchPhase::Moved) return resetCount();
  const HitZones& zones = type == kShadow ? lids() : cheeks();
  const int zone = zones.atStage(touch.globalX, touch.globalY, state().ratioY2);
  if (zone == 1) ++countplayL_;
  if (zone == 2) ++countplayR_;
  if (countplayL_ != kRubsToApply && countplayR_ != kRubsToApply) return;
  endGuide();
  const bool left = countplayL_ == kRubsToApply;
  side_ = left ? "left" : "right";
  updateFace(nowsub_ + 1, type);
  showEffect(std::string(type == kShadow ? "eye" : "cheek") + (left ? "L" : "R"));
  (left ? countplayL_ : countplayR_) = 0;
  SoundLoad::play("star");
}

void Makeup::getLip(const engine::Touch& touch) {
  if (nowsub_ == 0) return;
  if (touch.phase == TouchPhase::Ended || onBars(touch)) {
    hideApplicators();
  } else {
    placeApplicator(playToolL_, touch.globalX - playToolL_->width() / 4,
                    touch.globalY - state().ratioY2 + playToolL_->height() / 8);
  }
  if (touch.phase != TouchPhase::Moved) return resetCount();
  if (mouth().atStage(touch.globalX, touch.globalY, state().ratioY2) == 0) return;
  if (++countplayL_ != kRubsToApply) return;
  endGuide();
  updateFace(nowsub_ + 1, kMouth);
  SoundLoad::play("star");
  showEffect("mouth");
  countplayL_ = 0;
}

// The tissue wipes one target back to bare after 35 moves on it; a lid
// counts only while it has eyeshadow.
void Makeup::getClear(const engine::Touch& touch) {
  if (selectReset_ != kTissue) return;
  followFinger(touch, 1 / 2.8, 1 / 2.8, 1.0 / 8);
  if (touch.phase != TouchPhase::Moved) return resetCount();
  const int zone = tissueZones().atStage(touch.globalX, touch.globalY, state().ratioY2);
  if (zone == 0) return;
  int& count = countplayA_[zone - 1];
  const bool counts = (zone != 1 || meesl_) && (zone != 2 || meesr_);
  count = counts ? count + 1 : 0;
  if (count != kRubsToApply) return;
  endGuide();
  count = 0;
  wipe(zone);
}

void Makeup::wipe(int zone) {
  switch (zone) {
    case 1:
    case 2:
      side_ = isLeft(zone) ? "left" : "right";
      SoundLoad::play("clear");
      showEffect(isLeft(zone) ? "eyeL" : "eyeR");
      updateFace(1, kShadow);
      checkface();
      restartTimer(myTimer2_);
      return;
    case 3:
    case 4:
      showEffect(zone == 3 ? "cheekL" : "cheekR");
      side_ = zone == 3 ? "left" : "right";
      updateFace(1, kBlush);
      hideApplicators();
      return;
    default:
      showEffect("mouth");
      SoundLoad::play("clear");
      updateFace(1, kMouth);
      hideApplicators();
  }
}

// Clean-up's buttons: the eye and lash resets act at once ("wrong" when
// there is nothing to reset); the tissue is chosen to rub with.
void Makeup::touchReset(const std::string& name) {
  endGuide();
  CharacterLook& look = state().look(character_);
  if (name == kCleanUpButtons[0].name) {
    resetSelected(kResetEyes, kCleanUpButtons[0].marker);
    if (look.eyel == 1 && look.eyer == 1) return (void)SoundLoad::play("wrong");
    SoundLoad::play("press");
    look.eyel = look.eyer = 1;
    getthat_ = 1;
    startClosingRun(true);
    restartTimer(myTimer2_);
  } else if (name == kCleanUpButtons[1].name) {
    resetSelected(kResetLashes, kCleanUpButtons[1].marker);
    if (look.lashl == 1 && look.lashr == 1) return (void)SoundLoad::play("wrong");
    SoundLoad::play("star");
    showEffect("washHair");
    SoundLoad::play("press");
    look.lashl = look.lashr = 1;
    updateFace(1, kLash);
    restartTimer(myTimer2_);
  } else {
    SoundLoad::play("press");
    resetSelected(kTissue, kCleanUpButtons[2].marker);
  }
}

void Makeup::resetSelected(int which, engine::Point marker) {
  if (which != kTissue) hideApplicators();
  imgSelectSub_->setPosition(marker.x, marker.y);
  selectReset_ = which;
}

void Makeup::endGuide() { guide_.end(); }

}  // namespace game
