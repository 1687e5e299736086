#pragma once
#include <cmath>

#include "engine/geom/Rect.h"

namespace engine {

// A 2D affine transform mapping (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }

  // This transform followed by `then`.
  Matrix then(const Matrix& t) const {
    return {a * t.a + b * t.c,         a * t.b + b * t.d,         c * t.a + d * t.c,
            c * t.b + d * t.d,         tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
  }

  Matrix inverted() const {
    const double det = a * d - b * c;
    if (det == 0) return Matrix{0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  // The bounding box of a rectangle after this transform.
  Rect transformRect(const Rect& r) const {
    const Point p[4] = {apply(r.x, r.y), apply(r.right(), r.y), apply(r.x, r.bottom()),
                        apply(r.right(), r.bottom())};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
      minX = std::fmin(minX, q.x);
      maxX = std::fmax(maxX, q.x);
      minY = std::fmin(minY, q.y);
      maxY = std::fmax(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }
};

}  // namespace engine
