/*
 * Recolours pixels in place through one 256-entry table per channel, so the floating-point work is
 * done once per possible value and not once per pixel. The whole-bitmap form passes its full area
 * to the other.
 */
#include "engine/bitmap/ColorTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

using ChannelTable = std::array<uint8_t, 256>;

ChannelTable channelTable(double multiplier, double offset) {
  ChannelTable table{};
  for (int value = 0; value < 256; ++value) {
    // With multiplier 0.5 and offset 0, 101 gives 50.5 and becomes 51. The clamp must come before
    // the cast, as converting an out-of-range double to a byte is undefined.
    const double changed = std::floor(value * multiplier + offset + 0.5);
    table[value] = static_cast<uint8_t>(std::clamp(changed, 0.0, 255.0));
  }
  return table;
}

}  // namespace

void applyColorTransform(Bitmap& bitmap, const ColorTransform& t, const PixelArea& area) {
  // An area at x -5 with width 20 leaves columns 0 to 14. If nothing is left, the bitmap keeps its
  // premultiplied copy.
  const int left = std::max(area.x, 0), top = std::max(area.y, 0);
  const int right = std::min(area.x + area.width, bitmap.width());
  const int bottom = std::min(area.y + area.height, bitmap.height());
  if (left >= right || top >= bottom) return;
  // Pixels are stored R, G, B, A.
  const std::array<ChannelTable, 4> tables = {
      channelTable(t.redMultiplier, t.redOffset), channelTable(t.greenMultiplier, t.greenOffset),
      channelTable(t.blueMultiplier, t.blueOffset), channelTable(t.alphaMultiplier, t.alphaOffset)};
  for (int y = top; y < bottom; ++y) {
    uint8_t* p = bitmap.pixel(left, y);
    for (int x = left; x < right; ++x, p += 4) {
      for (int c = 0; c < 4; ++c) p[c] = tables[c][p[c]];
    }
  }
}

void applyColorTransform(Bitmap& bitmap, const ColorTransform& transform) {
  applyColorTransform(bitmap, transform, PixelArea{0, 0, bitmap.width(), bitmap.height()});
}

}  // namespace engine
