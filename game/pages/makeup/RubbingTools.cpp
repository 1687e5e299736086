/*
 * Turns finger moves into colour on the face. comeIn installs one page-wide handler for the tool,
 * which sends touches to getLip for lips and to rubSides for eyeshadow and cheeks. Both read the
 * chosen colour from the tool bar and count moves inside a zone; at kRubsToApply they end the
 * guide, update the face and start the count again.
 */
#include "game/pages/makeup/RubbingTools.h"

#include "game/core/HitZones.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/makeup/Makeup.h"
#include "game/pages/makeup/MakeupLayout.h"

namespace game::makeup {
namespace {

using engine::TouchPhase;

// Zones are numbered from 1 in the order listed, left then right; 0 means the point is in none.
const HitZones& cheeks() {
  static const HitZones zones({kLeftCheekZone, kRightCheekZone});
  return zones;
}
const HitZones& mouth() {
  static const HitZones zones({kMouthZone});
  return zones;
}

}  // namespace

void RubbingTools::comeIn(int tool) {
  if (tool == kEyeshadow) page_.applicators().make("atES1", "atES2");
  if (tool == kCheeks) page_.applicators().make("atCheek1", "atCheek2");
  resetCount();
  // The handler keeps the tool it was made for and replaces the previous tool's handler.
  page_.toolBar().setPaintHandler([this, tool](const engine::Touch& touch) {
    if (tool == kLips) return getLip(touch);
    rubSides(touch, tool == kEyeshadow ? kShadow : kBlush);
  });
}

// Eyeshadow and blush: 35 moves inside one side's zone during one touch
// put the chosen colour on that side.
void RubbingTools::rubSides(const engine::Touch& touch, int type) {
  const int nowsub = page_.toolBar().nowsub();
  if (nowsub == 0) return;
  page_.applicators().follow(touch, 0.5, 0.5, 0.5);
  // A phase other than Moved clears both counts, so moves from two touches never add up.
  if (touch.phase != TouchPhase::Moved) return resetCount();
  const HitZones& zones = type == kShadow ? EyeTools::lids() : cheeks();
  const int zone = zones.atStage(touch.globalX, touch.globalY, state().ratioY2);
  if (zone == 1) ++countplayL_;
  if (zone == 2) ++countplayR_;
  // A move raises at most one count, so both cannot arrive together. After 20 moves on the left
  // and 35 on the right, the right side is coloured and the left keeps its 20, needing 15 more in
  // the same touch.
  if (countplayL_ != kRubsToApply && countplayR_ != kRubsToApply) return;
  page_.guide().end();
  const bool left = countplayL_ == kRubsToApply;
  MakeupFace& face = page_.face();
  // updateFace is not told the side, so it must be set first.
  face.setSide(left);
  // Value 1 is the bare face, so colours start at 2: item 3 is stored as 4.
  face.updateFace(nowsub + 1, type);
  face.showEffect(std::string(type == kShadow ? "eye" : "cheek") + (left ? "L" : "R"));
  (left ? countplayL_ : countplayR_) = 0;
  SoundLoad::play("star");
}

void RubbingTools::getLip(const engine::Touch& touch) {
  const int nowsub = page_.toolBar().nowsub();
  if (nowsub == 0) return;
  Applicators& applicators = page_.applicators();
  if (touch.phase == TouchPhase::Ended || Applicators::onBars(touch)) {
    applicators.hide();
  } else {
    const engine::ImagePtr& lipstick = applicators.left();
    // Held a quarter of its width left of the finger and an eighth of its height below it. An 80
    // by 160 lipstick, touched at (300, 500) with ratioY2 40, goes to (280, 480).
    applicators.placeLeft(touch.globalX - lipstick->width() / 4,
                          touch.globalY - state().ratioY2 + lipstick->height() / 8);
  }
  if (touch.phase != TouchPhase::Moved) return resetCount();
  if (mouth().atStage(touch.globalX, touch.globalY, state().ratioY2) == 0) return;
  // Lips have one target, so the left count serves alone.
  if (++countplayL_ != kRubsToApply) return;
  page_.guide().end();
  page_.face().updateFace(nowsub + 1, kMouth);
  SoundLoad::play("star");
  page_.face().showEffect("mouth");
  countplayL_ = 0;
}

void RubbingTools::resetCount() { countplayL_ = countplayR_ = 0; }

}  // namespace game::makeup
