#pragma once
#include <array>

#include "engine/geom/Rect.h"
#include "game/pages/guide/GuideStep.h"

namespace game::hair {

// The wash tutorial's eight steps, numbered from 1: shower, shampoo, rub the
// foam in, rinse, take the dryer, blow, take the brush, brush down (with an
// arrow pointing down beside the hair). `tools` are the page rectangles of
// the four wash buttons, shower to brush, where they stand when the table is made.
GuideSteps washGuideSteps(const std::array<engine::Rect, 4>& tools);

}  // namespace game::hair
