#pragma once
// Where the nail page puts the hands' picture and the pictures on the hands,
// in page units: the origin, scale, direction and angle of each nail, ring and
// bracelet. The nail page shows the pictures there (its hand zones take their
// taps), and the art generator draws the hands into their picture from the
// nails and bracelets, so that every finger lies under its nail and every
// wrist under its bracelet.

#include <array>

#include "engine/geom/Rect.h"

namespace game::layout {

// The corner of the hands' picture ("hand"); the art draws the hands into it
// from the page places below, the arms entering at its top.
inline constexpr engine::Point kHandPictureAt{24.5, -171};

inline constexpr int kFingers = 10;

// A clip's place: scaleX = scale x dir, rotation = angle in degrees.
struct ClipPlace {
  double x, y, scale, dir, angle;
};

// By finger: the screen-left hand little finger to thumb, then the right thumb to little finger.
inline constexpr std::array<ClipPlace, kFingers> kNailPlaces{{
    {55.1, 430.9, 0.7425, -1, 8},
    {126.9, 507.6, 0.9103, -1, -3},
    {198.55, 536.7, 1, -1, -7},
    {274.6, 501.9, 0.9526, -1, -11},
    {330.95, 334.45, 1, -1, -30},
    {367.85, 334.65, 1, 1, 30},
    {424.2, 501.9, 0.9526, 1, 11},
    {500.25, 536.7, 1, 1, 7},
    {571.9, 507.6, 0.9103, 1, 3},
    {643.7, 430.8, 0.7425, 1, -8},
}};

inline constexpr std::array<ClipPlace, kFingers> kRingPlaces{{
    {37.35, 356.65, 0.532, -1, -168},
    {88.55, 403.65, 0.622, -1, -178},
    {146.85, 414.8, 0.655, -1, 175},
    {212.4, 410.9, 0.71, -1, 163},
    {275.1, 312.6, 0.65, -1, 150},
    {423.9, 312.6, 0.65, 1, -150},
    {487.25, 410.9, 0.71, 1, -163},
    {552.8, 414.8, 0.655, 1, -175},
    {611.15, 403.55, 0.622, 1, 178},
    {662.3, 356.65, 0.532, 1, 168},
}};

// braceletL, braceletR
inline constexpr std::array<ClipPlace, 2> kBraceletPlaces{{{220, 0, 1, -1, 0}, {479, 0, 1, 1, 0}}};

}  // namespace game::layout
