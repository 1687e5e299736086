#pragma once
// Where the travel figure's hand items go on the page: the origin, scale,
// direction and angle of each nail, ring and bracelet picture. The look
// renderer places the pictures by these rows, and the art generator works out
// the travel figures' hands from them (every finger under its nail, every
// wrist under its bracelet), so the hands are drawn where the items sit.

#include <array>

namespace game::layout {

// One hand picture: origin, scale in percent, direction (-1 mirrors) and angle in degrees.
struct HandRow {
  double x, y, scalePercent, direction, degrees;
};

// Where the hand items of one character go on the page.
struct HandTable {
  std::array<HandRow, 10> nails;  // by finger; a sticker takes its finger's nail row
  std::array<HandRow, 10> rings;
  HandRow firstBracelet;   // shows bracelet[1]
  HandRow secondBracelet;  // shows bracelet[0], the screen-left wrist
};

inline constexpr HandTable kTivanaHands{
    {{{313.15, 661.45, 25.9, 1, -22.5},
      {334.5, 666.05, 34.1, 1, -29.4},
      {351.4, 671.7, 36.4, 1, -28},
      {360.45, 655.2, 36.1, 1, -23},
      {362.75, 550.4, 36.2, 1, -62.2},
      {405.3, 549.95, 36.2, -1, 62.6},
      {407.6, 654.75, 36.1, -1, 23},
      {416.65, 671.25, 36.4, -1, 28},
      {433.55, 665.6, 34.1, -1, 29.4},
      {454.9, 661, 25.9, -1, 22.5}}},
    {{{283.8, 620.85, 17.5, 1, -32.7},
      {294.2, 615.05, 21.1, 1, -32.7},
      {306.75, 607.7, 22, 1, -34.7},
      {316.9, 596.45, 24.3, 1, -34.7},
      {314.5, 546.7, 34.1, 1, -85.9},
      {452.2, 545.8, 34.1, -1, 85.9},
      {450.5, 596.55, 24.3, -1, 34.7},
      {460.65, 607.8, 22, -1, 34.7},
      {473.2, 615.15, 21.1, -1, 32.7},
      {483.6, 620.95, 17.5, -1, 32.7}}},
    {531.75, 607.15, 38.8, -1, 125.8},
    {235.4, 608.75, 38.8, 1, -125.8}};

inline constexpr HandTable kZuliHands{
    {{{473.65, 598.8, 27.1, 1, -119.2},
      {472.3, 571, 33.5, 1, -130.2},
      {467.25, 552.85, 33.5, 1, -130.2},
      {447.75, 543.2, 33.8, 1, -129.2},
      {367.25, 556.1, 40.1, 1, -151.1},
      {407.4, 472.75, 40.1, -1, -167.4},
      {323.05, 454.3, 33.8, -1, 138.2},
      {292.55, 460.5, 33.5, -1, 130.2},
      {289.4, 474.35, 33.5, -1, 130.2},
      {278.35, 499.15, 27.1, -1, 123.9}}},
    {{{427.95, 627.45, 19.7, 1, -111.9},
      {423.65, 614.45, 24.1, 1, -121.9},
      {415.95, 599, 25.1, 1, -123.9},
      {402.65, 584.75, 25.1, 1, -123.9},
      {357.15, 593.6, 28.5, 1, -143.9},
      {398.4, 514.9, 28.5, -1, 169.2},
      {355, 502.45, 23.1, -1, 141.2},
      {339.05, 515.1, 26.1, -1, 133.2},
      {331.05, 527, 21.8, -1, 133.2},
      {316.15, 539.5, 20.1, -1, 129.2}}},
    {387.2, 621.7, 36.8, -1, 164.2},
    {338.8, 692.2, 36.8, 1, -144.3}};

// Character 1 or 2.
inline constexpr const HandTable& standardHands(int character) { return character == 2 ? kZuliHands : kTivanaHands; }

}  // namespace game::layout
