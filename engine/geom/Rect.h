#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
  double x = 0;
  double y = 0;
};

// An axis-aligned rectangle; the edges are inside (a point on the right or
// bottom edge is contained).
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const Rect&) const = default;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(double px, double py) const {
    return px >= x && py >= y && px <= right() && py <= bottom();
  }
  Rect intersection(const Rect& other) const {
    const double left = std::max(x, other.x), top = std::max(y, other.y);
    const double r = std::min(right(), other.right()), b = std::min(bottom(), other.bottom());
    if (r < left || b < top) return Rect{left, top, 0, 0};
    return Rect{left, top, r - left, b - top};
  }
  // Each edge rounded half up to a whole unit (for clip rectangles in target
  // pixels, so that two clips that cover the same pixels compare equal).
  Rect wholePixels() const {
    const double left = std::floor(x + 0.5), top = std::floor(y + 0.5);
    return Rect{left, top, std::floor(right() + 0.5) - left, std::floor(bottom() + 0.5) - top};
  }
  Rect united(const Rect& other) const {
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return Rect{left, top, std::max(right(), other.right()) - left,
                std::max(bottom(), other.bottom()) - top};
  }
};

}  // namespace engine
