#pragma once

namespace game::nail {

// A nail's value is the frame its clip shows: 30 x palette + 10 x length +
// colour when polished (palette 0 or 1, length 0..2, colour 0..9), and
// 60 + length when bare.
constexpr int kBareNail = 60;
constexpr int kLastNailValue = 62;
constexpr int kPaletteSpan = 30;

constexpr bool isPolished(int value) { return value < kBareNail; }
constexpr int lengthOf(int value) {
  if (!isPolished(value)) return value - kBareNail;
  return value % kPaletteSpan / 10;
}
// Polish from palette 0 or 1, colour 0..9, keeping the length.
constexpr int polished(int value, int palette, int colour) {
  return kPaletteSpan * palette + 10 * lengthOf(value) + colour;
}
// Length 0..2, keeping the palette and colour, or keeping the nail bare.
constexpr int lengthened(int value, int length) {
  if (!isPolished(value)) return kBareNail + length;
  return value / kPaletteSpan * kPaletteSpan + 10 * length + value % 10;
}
// The same length, bare.
constexpr int wiped(int value) { return kBareNail + lengthOf(value); }

}  // namespace game::nail
