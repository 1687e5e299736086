#include "game/pages/hair/WashGuide.h"

#include <numbers>

namespace game::hair {
namespace {

using engine::HAlign;

// The hair area the rubbing, blowing and brushing steps frame.
constexpr engine::Rect kHairArea{179, 124, 410, 600};

GuideStep onTool(const engine::Rect& tool, HAlign align, const char* english, const char* thai) {
  GuideStep step;
  step.hole = tool;
  step.boxWidth = 400;
  step.align = align;
  step.english = english;
  step.thai = thai;
  return step;
}

GuideStep onHair(const char* english, const char* thai) {
  GuideStep step;
  step.hole = kHairArea;
  step.boxWidth = 600;
  step.english = english;
  step.thai = thai;
  return step;
}

}  // namespace

GuideSteps washGuideSteps(const std::array<engine::Rect, 4>& tools) {
  const auto& [shower, shampoo, dryer, brush] = tools;
  GuideStep brushDown = onHair("Drag down on hair to brush", "ถูลงเพื่อหวีผม");
  brushDown.picture = GuideStep::Picture{"arrow", {649.3, 614.1}, std::numbers::pi};
  return {
      onTool(shower, HAlign::Left, "Tap to wash hair", "แตะเพื่อล้างผม"),
      onTool(shampoo, HAlign::Center, "Tap to shampoo", "แตะเพื่อสระผม"),
      onHair("Drag your finger into hair", "ถูให้ทั่วทรงผม"),
      onTool(shower, HAlign::Left, "Tap to wash shampoo", "แตะเพื่อล้างฟอง"),
      onTool(dryer, HAlign::Center, "Tap hairdryer", "แตะไดร์เป่าผม"),
      onHair("Drag around to blow hair", "ถูไปรอบๆเพื่อเป่าผม"),
      onTool(brush, HAlign::Right, "Tap hairbrush", "แตะแปรงหวีผม"),
      brushDown,
  };
}

}  // namespace game::hair
