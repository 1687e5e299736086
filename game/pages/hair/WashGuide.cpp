/*
 * Builds the table of wash hints, each with the rectangle to frame, a text width and alignment,
 * and the text in English and Thai.
 */
#include "game/pages/hair/WashGuide.h"

#include <numbers>

namespace game::hair {
namespace {

using engine::HAlign;

// The hair area the rubbing, blowing and brushing steps frame.
constexpr engine::Rect kHairArea{179, 124, 410, 600};

}  // namespace

// The order must match WashStage, which calls next() seven times and finish() after the eighth
// row, so a new row needs a matching call there. The shower rectangle serves rows 1 and 4.
GuideSteps washGuideSteps(const std::array<engine::Rect, 4>& tools) {
  const auto& [shower, shampoo, dryer, brush] = tools;
  GuideStep brushDown{kHairArea, 600, HAlign::Center, "Drag down on hair to brush", "ถูลงเพื่อหวีผม"};
  // Pi radians turns the arrow picture half a turn.
  brushDown.picture = GuideStep::Picture{"arrow", {649.3, 614.1}, std::numbers::pi};
  return {
      {shower, 400, HAlign::Left, "Tap to wash hair", "แตะเพื่อล้างผม"},
      {shampoo, 400, HAlign::Center, "Tap to shampoo", "แตะเพื่อสระผม"},
      {kHairArea, 600, HAlign::Center, "Drag your finger into hair", "ถูให้ทั่วทรงผม"},
      {shower, 400, HAlign::Left, "Tap to wash shampoo", "แตะเพื่อล้างฟอง"},
      {dryer, 400, HAlign::Center, "Tap hairdryer", "แตะไดร์เป่าผม"},
      {kHairArea, 600, HAlign::Center, "Drag around to blow hair", "ถูไปรอบๆเพื่อเป่าผม"},
      {brush, 400, HAlign::Right, "Tap hairbrush", "แตะแปรงหวีผม"},
      brushDown,
  };
}

}  // namespace game::hair
