#include "game/pages/makeup/EyeTools.h"

#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/makeup/Makeup.h"
#include "game/pages/makeup/MakeupLayout.h"

namespace game::makeup {
namespace {

using engine::TouchPhase;

const HitZones& eyeDrops() {
  static const HitZones zones({kLeftEyeDrop, kRightEyeDrop});
  return zones;
}

bool isLeft(int zone) { return zone == 1; }

}  // namespace

const HitZones& EyeTools::lids() {
  static const HitZones zones({kLeftLidZone, kRightLidZone});
  return zones;
}

// A lens follows the finger; released so that its picture overlaps an eye's
// drop square (the left one first), both eyes close and that eye takes it.
void EyeTools::touchEye(engine::Event& event, int item) {
  const engine::Touch& touch = static_cast<engine::TouchEvent&>(event).touch();
  MakeupToolBar& bar = page_.toolBar();
  const engine::ButtonPtr& lens = bar.item(item);
  switch (touch.phase) {
    case TouchPhase::Began:
      SoundLoad::play("pressmenu");
      remember_ = {lens->x(), lens->y()};
      return;
    case TouchPhase::Moved: {
      const engine::Point at = bar.sprBar()->globalToLocal(touch.globalX, touch.globalY);
      lens->setPosition(at.x - lens->width() / 2, at.y - lens->height() / 2);
      return;
    }
    case TouchPhase::Ended: break;
  }
  page_.face().setGetthat(item + 1);
  const double r2 = state().ratioY2;
  const engine::Rect dropped{touch.globalX - lens->width() / 2, touch.globalY - r2 - lens->height() / 2,
                             lens->width(), lens->height()};
  if (const int eye = eyeDrops().overlapping(dropped)) {
    page_.face().setSide(isLeft(eye));
    bar.setItemsTouchable(false);
    page_.face().startClosingRun(false);
    page_.guide().end();
  }
  bar.visibleArrow(false);
  lens->setPosition(remember_.x, remember_.y);
}

void EyeTools::startLashes() {
  page_.applicators().make("atLash1", "atLash2");
  beginpoint_ = {-1, -1};
  beginZone_ = 0;
  page_.toolBar().setPaintHandler([this](const engine::Touch& touch) { getLash(touch); });
}

// A stroke that starts on an eye and ends at least 50 higher and 50 further
// out adds a lash level on that side (up to 4; at 4 it still counts).
void EyeTools::getLash(const engine::Touch& touch) {
  page_.applicators().follow(touch, 1.0 / 8, 3.5 / 4, 1.0 / 8);
  if (touch.phase == TouchPhase::Began) {
    beginZone_ = lids().atStage(touch.globalX, touch.globalY, state().ratioY2);
    beginpoint_ = {touch.globalX, touch.globalY};
    return;
  }
  if (touch.phase != TouchPhase::Ended || beginZone_ == 0) return;
  const double rise = beginpoint_.y - touch.globalY;
  const double outward = isLeft(beginZone_) ? touch.globalX - beginpoint_.x : beginpoint_.x - touch.globalX;
  if (rise < kStrokeRise || outward < kStrokeOutward) return;
  CharacterLook& look = state().look(page_.character());
  int& level = isLeft(beginZone_) ? look.lashl : look.lashr;
  page_.face().setSide(isLeft(beginZone_));
  if (level < kTopLashLevel) ++level;
  page_.guide().end();
  page_.face().updateFace(level, kLash);
  page_.face().showEffect(isLeft(beginZone_) ? "eyeL" : "eyeR");
}

}  // namespace game::makeup
