#pragma once
// Where the parts of the hair page's style book lie, in the units of the book
// sprite (at hub y 0 while the book is down). The style book places its
// picture, style buttons and recipe numbers here and takes a style's touch
// over its button; the art generator draws the book's number boxes and the
// style buttons to the same places and sizes, so the boxes hold the numbers
// and a style is chosen where its button is drawn.

#include <array>

#include "engine/geom/Rect.h"

namespace game::layout {

// The corner of the book picture ("fashionBook").
inline constexpr engine::Point kBookAt{38, -67.5};

// The style buttons ("btnHair1", "btnHair2"): where the upper and lower one go, and their size.
inline constexpr engine::Point kUpperStyleAt{280, 55.7};
inline constexpr engine::Point kLowerStyleAt{280, 399.9};
inline constexpr int kStyleButtonWidth = 210, kStyleButtonHeight = 320;

// A touch that begins and ends over a style chooses it: x from kChoiceLeft
// over a button's width, y over its height from the top of its row.
inline constexpr double kChoiceLeft = 280, kChoiceRight = kChoiceLeft + kStyleButtonWidth;
inline constexpr double kUpperTop = 55, kUpperBottom = kUpperTop + kStyleButtonHeight;
inline constexpr double kLowerTop = 400, kLowerBottom = kLowerTop + kStyleButtonHeight;

// The book's numbers "mn01".."mn12": the upper style's six counts, then the
// lower one's, each in recipe order (right cut, right slide, left cut, left
// slide, top cut, top slide).
inline constexpr std::array<engine::Point, 6> kNumberPoints = {{
    {167.3, 146.2}, {226.7, 146.2}, {167.3, 246.95}, {226.7, 246.95}, {514.8, 196.8}, {572.25, 196.8},
}};
inline constexpr double kLowerNumberDrop = 363.4;

// A recipe number's picture ("number") is shown this far from its point, on
// the book and on the guide's recipe card alike.
inline constexpr engine::Point kNumberNudge{-13.5, 1.8};

}  // namespace game::layout
