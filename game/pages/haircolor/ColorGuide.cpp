/*
 * Describes the two tutorial steps; the first box shifts with ratioY2 as the colour bar does, the
 * second doesn't.
 */
#include "game/pages/haircolor/ColorGuide.h"

#include "game/core/SharedState.h"

namespace game::haircolor {

GuideSteps colorGuideSteps() {
  using engine::HAlign;
  return {
      {{0, 904 + state().ratioY2, 768, 120}, 600, HAlign::Center, "Choose hair color", "เลือกยาย้อมสีผม"},
      {{160, 130, 437, 612}, 400, HAlign::Center, "Tap on hair", "แตะที่ทรงผม"},
  };
}

}  // namespace game::haircolor
