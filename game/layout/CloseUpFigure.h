#pragma once
// Where the makeup page's close-up puts the figure under the face layers, in
// page units at scale 1: the corner of the body and the shirt pictures and
// the origin of the free cut's hair group. The makeup page places them here
// and the art generator draws the body, the shirt and the cut pieces to the
// same corners, so the figure lines up with the face it is painted on.

#include "engine/geom/Rect.h"

namespace game::layout {

inline constexpr engine::Point kShirtAt{10.15, 640};
inline constexpr engine::Point kHairCutAt{-304, -256};

// The body ("tivanaCute", "zuliCute") of character 1 or 2.
inline constexpr engine::Point bodyAt(int character) {
  return character == 2 ? engine::Point{206.65, 301} : engine::Point{215.45, 296.1};
}

}  // namespace game::layout
