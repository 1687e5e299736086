#pragma once
#include <array>

#include "engine/geom/Rect.h"
#include "game/core/HitZones.h"

namespace game::hair {

// The shampoo cells over the hair, in the order they are tried: 33 for long
// hair, the first 17 of them (the head and the tops of the four strands) for
// short hair.
HitZones shampooCells(bool longHair);

// The three brushing zones, tried in this order: the top of the head, the
// screen-left side and the screen-right side.
enum BrushZone { kBrushTop = 1, kBrushScreenLeft = 2, kBrushScreenRight = 3 };
HitZones brushZones();
// Counted strokes a zone takes at most: 45 on top, 40 on each side.
inline constexpr std::array<int, 3> kBrushLimits{45, 40, 40};
// Short hair is brushed on the sides only down to this page y.
inline constexpr double kShortSideBrushBottom = 520;

// The dryer and the brush are picked up by a touch beginning in the box of
// their button: the button's width, 116 high from the button's top (stage
// units, edges included).
engine::Rect grabBox(const engine::Rect& buttonOnStage);

}  // namespace game::hair
