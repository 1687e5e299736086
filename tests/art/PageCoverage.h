#pragma once
#include <vector>

#include "engine/bitmap/Bitmap.h"

namespace arttest {

// A pack picture as a page shows it: its origin (top-left corner) at (x, y)
// in page units, at `scale` (a negative scale x mirrors it about the origin),
// then turned about the origin by `radians`, clockwise.
struct Placed {
  const engine::Bitmap* picture;
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double radians = 0;
};

// How much of each page pixel of a window a group of placed pictures covers,
// from 0 (nothing drawn: the page behind shows) to 1, sampled the way a GPU
// samples a scaled picture.
class Coverage {
 public:
  Coverage(const std::vector<Placed>& pictures, int left, int top, int width, int height);

  int left() const { return left_; }
  int top() const { return top_; }
  int right() const { return left_ + width_; }
  int bottom() const { return top_ + height_; }
  // The cover at page pixel (x, y); 0 outside the window.
  double at(int x, int y) const;
  bool covered(int x, int y) const { return at(x, y) >= 0.5; }

 private:
  int left_, top_, width_, height_;
  std::vector<double> cover_;
};

}  // namespace arttest
