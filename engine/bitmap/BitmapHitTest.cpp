/*
 * Tests two placed pictures for a shared solid pixel by walking only the area where they overlap,
 * and offers a cheaper test on rectangles alone.
 */
#include "engine/bitmap/BitmapHitTest.h"

#include <algorithm>

namespace engine {

bool bitmapsHit(const Bitmap& first, PixelPoint firstAt, uint8_t firstThreshold,
                const Bitmap& second, PixelPoint secondAt, uint8_t secondThreshold) {
  // Right and bottom are exclusive: widths of 10 placed at x 0 and 6 give columns 6 to 9. Without
  // an overlap the loops run no turn.
  const int left = std::max(firstAt.x, secondAt.x);
  const int top = std::max(firstAt.y, secondAt.y);
  const int right = std::min(firstAt.x + first.width(), secondAt.x + second.width());
  const int bottom = std::min(firstAt.y + first.height(), secondAt.y + second.height());
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (first.pixel(x - firstAt.x, y - firstAt.y)[3] >= firstThreshold &&
          second.pixel(x - secondAt.x, y - secondAt.y)[3] >= secondThreshold) {
        return true;
      }
    }
  }
  return false;
}

bool rectanglesOverlap(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace engine
