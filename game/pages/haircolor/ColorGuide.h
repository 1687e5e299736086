#pragma once
#include "game/pages/guide/GuideOverlay.h"

namespace game::haircolor {

// The colour page's tutorial ("3-color"), shown until the first dye: step 1
// frames the colour bar, step 2 the hair.
inline constexpr GuideFlag kColorGuideFlag{3, 0};
GuideSteps colorGuideSteps();

}  // namespace game::haircolor
