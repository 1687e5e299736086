#include "game/pages/option/VolumeSlider.h"

#include <algorithm>

#include "game/core/Music.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/look/PageParts.h"

namespace game {

void VolumeSlider::build(engine::Container& page, const engine::TextureAtlas& atlas) {
  bgbar_ = namedImage(atlas.getTexture("bgbar"), "bgbar", {136.8, 377.6});
  page.addChild(bgbar_);
  clip_ = std::make_shared<engine::ClipContainer>(kWindow, engine::ClipContainer::Space::Stage);
  clip_->setName("clip");
  slide_ = namedImage(atlas.getTexture("slide"), "slide", {kKnobLeft - kFillBehindKnob, kFillY});
  clip_->addChild(slide_);
  page.addChild(clip_);
  // The knob starts at the left end whatever the stored volume, until changePercent() places it.
  drag_ = namedImage(atlas.getTexture("drag"), "drag", {kKnobLeft, kKnobY});
  drag_->addEventListener(engine::events::kTouch, [this](engine::Event& event) {
    onDrag(static_cast<const engine::TouchEvent&>(event));
  });
  page.addChild(drag_);
}

// A volume given is kept as it is: taken back from the knob it would come
// out a rounding error off, which the next save would store.
void VolumeSlider::changePercent(std::optional<double> volume) {
  if (volume) drag_->setX(kKnobLeft + std::clamp(*volume, 0.0, 1.0) * kSpan);
  slide_->setX(drag_->x() - kFillBehindKnob);
  state().mvolume = volume ? std::clamp(*volume, 0.0, 1.0) : std::clamp((drag_->x() - kKnobLeft) / kSpan, 0.0, 1.0);
  music().updateBG();
}

void VolumeSlider::updateDrag() {
  drag_->setX(std::clamp(drag_->x(), kKnobLeft, kKnobRight));
  slide_->setX(drag_->x() - kFillBehindKnob);
}

void VolumeSlider::knobUnder(double stageX) {
  // Centres the knob under the finger: with a width of 60, a touch at 300 gives x = 270. Stage x
  // is used as page x, so the page must be neither shifted nor scaled sideways.
  drag_->setX(stageX - drag_->width() / 2);
  updateDrag();
}

// A touch must begin on the knob; it then stays with it until it ends. The
// volume changes, and is saved, at every move and at the release.
void VolumeSlider::onDrag(const engine::TouchEvent& event) {
  const std::optional<engine::Touch> touch = event.touchOn(drag_.get());
  if (!touch) return;
  switch (touch->phase) {
    case engine::TouchPhase::Began:
      SoundLoad::play("press");
      knobUnder(touch->globalX);
      break;
    case engine::TouchPhase::Moved:
      knobUnder(touch->globalX);
      changePercent();
      MyShare::saveGame();
      break;
    case engine::TouchPhase::Ended:
      // The knob stands where the last phase left it, so a tap without a move still sets the
      // volume.
      changePercent();
      MyShare::saveGame();
      break;
  }
}

}  // namespace game
