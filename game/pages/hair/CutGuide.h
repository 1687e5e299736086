#pragma once
#include <array>

#include "game/pages/guide/GuideOverlay.h"

namespace game::hair {

// The cut stage's tutorials: the cut guide ("1-cut", eleven steps from the
// style book to the steam) and the one-step extension guide ("2-extend").
inline constexpr GuideFlag kCutGuideFlag{1, 0};
inline constexpr GuideFlag kExtendGuideFlag{2, 0};

// The cut guide's steps; `tools` are the six cut tools where they stand.
GuideSteps cutGuideSteps(const std::array<engine::Rect, 6>& tools);
GuideSteps extendGuideSteps();

// The cut guide's steps by number.
enum CutGuideStep {
  kStepBook = 1, kStepChoose, kStepScissors, kStepTopCuts, kStepRightCut, kStepLeftCut,
  kStepSlideTool, kStepTopSlide, kStepRollerTool, kStepRollers, kStepSteam,
};

}  // namespace game::hair
