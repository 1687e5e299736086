/*
 * Finds the visible box by moving four edges inwards past lines whose alpha is zero throughout,
 * then copies that box out row by row.
 */
#include "tools/atlas/Trim.h"

#include <cstring>

namespace atlas {
namespace {

bool rowIsClear(const engine::Bitmap& frame, int y) {
  for (int x = 0; x < frame.width(); ++x) {
    if (frame.pixel(x, y)[3] != 0) return false;
  }
  return true;
}

// Reads only the rows from top to bottom - 1, since the rows outside are already known to be
// clear.
bool columnIsClear(const engine::Bitmap& frame, int x, int top, int bottom) {
  for (int y = top; y < bottom; ++y) {
    if (frame.pixel(x, y)[3] != 0) return false;
  }
  return true;
}

engine::Bitmap copyBox(const engine::Bitmap& frame, int left, int top, int width, int height) {
  engine::Bitmap box(width, height);
  for (int y = 0; y < height; ++y) {
    std::memcpy(box.pixel(0, y), frame.pixel(left, top + y), static_cast<size_t>(width) * 4);
  }
  return box;
}

}  // namespace

TrimmedFrame trimTransparentMargins(const engine::Bitmap& frame) {
  TrimmedFrame result;
  result.fullWidth = frame.width();
  result.fullHeight = frame.height();
  int top = 0;
  int bottom = frame.height();
  while (top < bottom && rowIsClear(frame, top)) ++top;
  while (bottom > top && rowIsClear(frame, bottom - 1)) --bottom;
  // The edges meet only when no pixel is visible. Past this point some pixel in the kept rows is
  // visible, so the column loops stop with left < right.
  if (top == bottom) {
    result.pixels = engine::Bitmap(1, 1);
    return result;
  }
  int left = 0;
  int right = frame.width();
  while (left < right && columnIsClear(frame, left, top, bottom)) ++left;
  while (right > left && columnIsClear(frame, right - 1, top, bottom)) --right;
  result.left = left;
  result.top = top;
  result.pixels = copyBox(frame, left, top, right - left, bottom - top);
  return result;
}

}  // namespace atlas
