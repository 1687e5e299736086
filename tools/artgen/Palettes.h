#pragma once
#include <array>

#include "tools/drawing/Colour.h"

namespace artgen {

// The colours behind the look values: item i of a strip (0..9) is value i + 2
// of the look record, so the face layer of a value and its strip item match.
const std::array<Colour, 10>& lensColours();
const std::array<Colour, 10>& eyeshadowColours();
const std::array<Colour, 10>& blushColours();
const std::array<Colour, 10>& lipstickColours();
// Nail polish: palette 0 and 1, ten colours each.
const std::array<Colour, 10>& polishColours(int palette);

// The colour scheme every page shares.
namespace ui {
inline constexpr Colour kPink = Colour::hex(0xF06292);
inline constexpr Colour kLightPink = Colour::hex(0xF8BBD0);
inline constexpr Colour kHotPink = Colour::hex(0xE5588E);
inline constexpr Colour kPurple = Colour::hex(0xAB47BC);
inline constexpr Colour kLilac = Colour::hex(0xD1A3E8);
inline constexpr Colour kTeal = Colour::hex(0x26C6DA);
inline constexpr Colour kMint = Colour::hex(0x80DEB0);
inline constexpr Colour kYellow = Colour::hex(0xFFD54F);
inline constexpr Colour kOrange = Colour::hex(0xFFA24C);
inline constexpr Colour kSky = Colour::hex(0x64B5F6);
inline constexpr Colour kCream = Colour::hex(0xFFF6D9);
inline constexpr Colour kWhite = Colour::hex(0xFFFFFF);
inline constexpr Colour kInk = Colour::hex(0x5D3A52);
}  // namespace ui

}  // namespace artgen
