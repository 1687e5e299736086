/*
 * Runs the clean-up tool from fade-in to fade-out. comeIn() puts up the buttons, chooses the
 * tissue and takes over the page's paint touches; from then on touchReset() answers the buttons
 * and getClear() the rubbing. The two share selectReset_: while a reset button is the chosen one,
 * rubbing does nothing until the tissue is pressed again. leave() fades the buttons out before it
 * removes them.
 */
#include "game/pages/makeup/CleanUpTool.h"

#include "game/core/HitZones.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/look/LookFrames.h"
#include "game/pages/look/PageParts.h"
#include "game/pages/makeup/Makeup.h"
#include "game/pages/makeup/MakeupLayout.h"

namespace game::makeup {
namespace {

using engine::TouchPhase;

// The values follow the order of kCleanUpButtons, counted from 1: the tissue, 3, has its row at
// index 2.
enum SelectReset { kResetEyes = 1, kResetLashes = 2, kTissue = 3 };

const HitZones& tissueZones() {
  static const HitZones zones({kTissueZones.begin(), kTissueZones.end()});
  return zones;
}

bool isLeft(int zone) { return zone == 1; }

}  // namespace

void CleanUpTool::comeIn() {
  addButtons();
  page_.showMask(true);  // over the buttons until they are fully shown
  page_.applicators().make("atClear", "");
  resetCount();
  MakeupToolBar& bar = page_.toolBar();
  bar.setPaintHandler([this](const engine::Touch& touch) { getClear(touch); });
  bar.visibleArrow(false);
  const engine::ImagePtr& marker = bar.subMarker();
  marker->setPosition(kCleanUpButtons[kTissue - 1].marker.x, kCleanUpButtons[kTissue - 1].marker.y);
  marker->setAlpha(1);
  // Added after the buttons, so the marker is drawn over them.
  page_.addChild(marker);
  selectReset_ = kTissue;
  fade(true, [this] { page_.toolBar().toolReady(); });
}

void CleanUpTool::addButtons() {
  const engine::TextureAtlas* atlas = page_.textures().applicators.get();
  for (size_t i = 0; i < kCleanUpButtons.size(); ++i) {
    const CleanUpButton& spec = kCleanUpButtons[i];
    auto button = namedButton(look::lookFrame(atlas, spec.up), look::lookFrame(atlas, spec.down), spec.name);
    button->setPosition(spec.at.x, spec.at.y);
    button->setAlpha(0);
    button->addEventListener(engine::events::kTriggered,
                             [this, name = std::string(spec.name)](engine::Event&) { touchReset(name); });
    page_.addChild(button);
    cleanUpButtons_[i] = button;
  }
}

void CleanUpTool::leave(std::function<void()> gone) {
  fade(false, [this, gone = std::move(gone)] {
    for (engine::ButtonPtr& button : cleanUpButtons_) Face::removeAndDispose(button);
    gone();
  });
}

// Only one fade may run at a time, as fade_ holds a single listener id. The buttons change in
// step, so the last one's alpha tells when all are done.
void CleanUpTool::fade(bool in, std::function<void()> done) {
  fade_ = page_.addEventListener(engine::events::kEnterFrame, [this, in, done = std::move(done)](engine::Event&) {
    double alpha = 0;
    for (const engine::ButtonPtr& button : cleanUpButtons_) {
      button->setAlpha(button->alpha() + (in ? kFadeStep : -kFadeStep));
      alpha = button->alpha();
    }
    if (alpha != (in ? 1 : 0)) return;
    const std::function<void()> then = done;  // the handler goes with the listener
    page_.removeEventListener(engine::events::kEnterFrame, fade_);
    // Cleared before the callback runs, so that a fade started from there keeps its own id.
    fade_ = 0;
    then();
  });
}

// The callback of a fade cut short is never run.
void CleanUpTool::stop() {
  page_.removeEventListener(engine::events::kEnterFrame, fade_);
  fade_ = 0;
}

// Clean-up's buttons: the eye and lash resets act at once ("wrong" when
// there is nothing to reset); the tissue is chosen to rub with.
void CleanUpTool::touchReset(const std::string& name) {
  page_.guide().end();
  CharacterLook& look = state().look(page_.character());
  MakeupFace& face = page_.face();
  if (name == kCleanUpButtons[0].name) {
    resetSelected(kResetEyes, kCleanUpButtons[0].marker);
    // The choice has already moved to this button, so even a refused reset takes the tissue out of
    // use.
    if (look.eyel == 1 && look.eyer == 1) return (void)SoundLoad::play("wrong");
    SoundLoad::play("press");
    look.eyel = look.eyer = 1;
    // A lens item n is given to the face as n + 1, which leaves 1 for the character's own eyes.
    face.setGetthat(1);
    face.startClosingRun(true);
    face.restartCheck();
  } else if (name == kCleanUpButtons[1].name) {
    resetSelected(kResetLashes, kCleanUpButtons[1].marker);
    if (look.lashl == 1 && look.lashr == 1) return (void)SoundLoad::play("wrong");
    SoundLoad::play("star");
    face.showEffect("washHair");
    SoundLoad::play("press");
    look.lashl = look.lashr = 1;
    face.updateFace(1, kLash);
    face.restartCheck();
  } else {
    SoundLoad::play("press");
    resetSelected(kTissue, kCleanUpButtons[2].marker);
  }
}

void CleanUpTool::resetSelected(int which, engine::Point marker) {
  if (which != kTissue) page_.applicators().hide();
  page_.toolBar().subMarker()->setPosition(marker.x, marker.y);
  selectReset_ = which;
}

// The tissue wipes one target back to bare after 35 moves on it; a lid
// counts only while it has eyeshadow.
void CleanUpTool::getClear(const engine::Touch& touch) {
  if (selectReset_ != kTissue) return;
  page_.applicators().follow(touch, 1 / 2.8, 1 / 2.8, 1.0 / 8);
  // Pressing or lifting the finger clears every count, so the 35 moves have to come within one
  // press.
  if (touch.phase != TouchPhase::Moved) return resetCount();
  const int zone = tissueZones().atStage(touch.globalX, touch.globalY, state().ratioY2);
  // Off the targets the counts stay as they are, so the finger may slip away and come back.
  if (zone == 0) return;
  int& count = countplayA_[zone - 1];
  const MakeupFace& face = page_.face();
  const bool counts = (zone != 1 || face.shadowed(true)) && (zone != 2 || face.shadowed(false));
  // Each target has its own count; a lid without eyeshadow is held at 0, while moves on the cheeks
  // and mouth count regardless.
  count = counts ? count + 1 : 0;
  if (count != kRubsToApply) return;
  page_.guide().end();
  count = 0;
  wipe(zone);
}

void CleanUpTool::wipe(int zone) {
  MakeupFace& face = page_.face();
  // updateFace() is given a value and a layer but no side, so setSide() comes before it for the
  // lids and cheeks; the mouth needs none.
  switch (zone) {
    case 1:
    case 2:
      face.setSide(isLeft(zone));
      SoundLoad::play("clear");
      face.showEffect(isLeft(zone) ? "eyeL" : "eyeR");
      face.updateFace(1, kShadow);
      face.recheckShadow();
      return;
    case 3:
    case 4:
      face.showEffect(zone == 3 ? "cheekL" : "cheekR");
      face.setSide(zone == 3);
      face.updateFace(1, kBlush);
      page_.applicators().hide();
      return;
    default:
      face.showEffect("mouth");
      SoundLoad::play("clear");
      face.updateFace(1, kMouth);
      page_.applicators().hide();
  }
}

}  // namespace game::makeup
