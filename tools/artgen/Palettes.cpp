/*
 * Holds the fixed colour strips for make-up, lenses and nail polish, converted from hex numbers on
 * first use and then handed out by reference. Position in a strip carries meaning to callers, so
 * reordering a list changes which colour belongs to which value.
 */
#include "tools/artgen/Palettes.h"

#include <cstddef>
#include <cstdint>

namespace artgen {
namespace {

std::array<Colour, 10> fromHex(const std::array<uint32_t, 10>& rgb) {
  std::array<Colour, 10> colours;
  for (size_t i = 0; i < rgb.size(); ++i) colours[i] = Colour::hex(rgb[i]);
  return colours;
}

}  // namespace

// The static local is built once, even if several threads ask at the same moment, and the
// reference stays valid until the program ends. The other strips work alike.
const std::array<Colour, 10>& lensColours() {
  static const auto colours = fromHex({0x3D8BFF, 0x2EB872, 0x8E5CE6, 0x8D99A8, 0xFF5FAE, 0xD93A3A, 0x1FC7C9,
                                       0xE0A526, 0x9A6A36, 0x8FD3FF});
  return colours;
}

const std::array<Colour, 10>& eyeshadowColours() {
  static const auto colours = fromHex({0xF06292, 0xBA68C8, 0x64B5F6, 0x81C784, 0xFFB74D, 0xA1887F, 0x4DD0E1,
                                       0xFFD54F, 0x9575CD, 0xE57373});
  return colours;
}

const std::array<Colour, 10>& blushColours() {
  static const auto colours = fromHex({0xFF8A80, 0xF48FB1, 0xFFAB91, 0xF06292, 0xE57373, 0xFFB74D, 0xCE93D8,
                                       0xFF80AB, 0xD7A8A0, 0xFF7043});
  return colours;
}

const std::array<Colour, 10>& lipstickColours() {
  static const auto colours = fromHex({0xE53935, 0xD81B60, 0xF06292, 0xFF7F5C, 0x8E24AA, 0xC2185B, 0xE8A090,
                                       0x9C1450, 0xFF4081, 0x9B6A5F});
  return colours;
}

const std::array<Colour, 10>& polishColours(int palette) {
  static const auto bright = fromHex({0xE53935, 0xFF4081, 0xFF9800, 0xFFEB3B, 0x4CAF50, 0x00BCD4, 0x2196F3,
                                      0x9C27B0, 0x795548, 0x212121});
  static const auto pastel = fromHex({0xFFCDD2, 0xF8BBD0, 0xFFE0B2, 0xFFF9C4, 0xC8E6C9, 0xB2EBF2, 0xBBDEFB,
                                      0xE1BEE7, 0xD7CCC8, 0xECEFF1});
  // Any number other than 0 selects the pastel set; nothing is rejected.
  return palette == 0 ? bright : pastel;
}

}  // namespace artgen
