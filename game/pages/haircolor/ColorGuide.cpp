#include "game/pages/haircolor/ColorGuide.h"

#include "game/core/SharedState.h"

namespace game::haircolor {
namespace {

GuideStep centred(const engine::Rect& hole, double boxWidth, const char* english, const char* thai) {
  GuideStep step;
  step.hole = hole;
  step.boxWidth = boxWidth;
  step.english = english;
  step.thai = thai;
  return step;
}

}  // namespace

GuideSteps colorGuideSteps() {
  return {
      centred({0, 904 + state().ratioY2, 768, 120}, 600, "Choose hair color", "เลือกยาย้อมสีผม"),
      centred({160, 130, 437, 612}, 400, "Tap on hair", "แตะที่ทรงผม"),
  };
}

}  // namespace game::haircolor
