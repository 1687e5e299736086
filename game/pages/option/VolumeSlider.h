#pragma once
#include <optional>

#include "engine/display/ClipContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "engine/render/TextureAtlas.h"

namespace game {

// The volume slider of the options page: a knob on a track, and a fill seen
// through a window fixed on the stage, which grows from the left as the knob
// moves right. The volume always comes from where the knob stands.
class VolumeSlider {
 public:
  static constexpr double kKnobLeft = 124.8, kKnobRight = 589.6, kKnobY = 362.4;
  static constexpr double kFillBehindKnob = 434.5, kFillY = 380.4;
  static constexpr double kSpan = kKnobRight - kKnobLeft;  // volume 0 to 1
  static constexpr engine::Rect kWindow{155, 355, 465, 500};       // stage units

  // Adds the track, the window with the fill and the knob to `page`.
  void build(engine::Container& page, const engine::TextureAtlas& atlas);
  // Places the knob for `volume` (held within 0..1) and sets that volume when
  // one is given, else takes the volume from where the knob stands (exactly 1
  // at the right end); the fill follows and the music takes the volume.
  void changePercent(std::optional<double> volume = std::nullopt);
  // Holds the knob on the track and moves the fill with it.
  void updateDrag();

  const engine::ImagePtr& knob() const { return drag_; }
  const engine::ImagePtr& fill() const { return slide_; }

 private:
  void onDrag(const engine::TouchEvent& event);
  void knobUnder(double stageX);

  engine::ImagePtr bgbar_, slide_, drag_;
  engine::ClipContainerPtr clip_;
};

}  // namespace game
