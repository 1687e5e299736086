/*
 * Works out on the CPU how much a group of placed pictures covers each pixel of a page window. The
 * constructor does all the sampling and stores one value per pixel, so later lookups only read the
 * table and the pictures are no longer needed.
 */
#include "tests/art/PageCoverage.h"

#include <cmath>

namespace arttest {
namespace {

double alphaAt(const engine::Bitmap& picture, int x, int y) {
  // Outside the picture counts as clear, so edges fade out.
  if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return 0;
  return picture.pixel(x, y)[3] / 255.0;
}

// Bilinear alpha at a point of the picture given in pixel units.
double sampleAlpha(const engine::Bitmap& picture, double u, double v) {
  // Pixel centres lie at halves: u = 0.5 reads pixel 0 alone, u = 1 mixes pixels 0 and 1 equally.
  const double fu = u - 0.5;
  const double fv = v - 0.5;
  const int x = static_cast<int>(std::floor(fu));
  const int y = static_cast<int>(std::floor(fv));
  const double tx = fu - x;
  const double ty = fv - y;
  const double top = alphaAt(picture, x, y) * (1 - tx) + alphaAt(picture, x + 1, y) * tx;
  const double bottom = alphaAt(picture, x, y + 1) * (1 - tx) + alphaAt(picture, x + 1, y + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

}  // namespace

Coverage::Coverage(const std::vector<Placed>& pictures, int left, int top, int width, int height)
    : left_(left), top_(top), width_(width), height_(height), cover_(static_cast<size_t>(width) * height, 0) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double shows = 1;  // how much of the page behind still shows
      for (const Placed& placed : pictures) {
        const double dx = left + x + 0.5 - placed.x;
        const double dy = top + y + 0.5 - placed.y;
        const double c = std::cos(placed.radians), s = std::sin(placed.radians);
        // Undoes the placement backwards, first the turn and then the scale.
        const double u = (dx * c + dy * s) / placed.scaleX;
        const double v = (-dx * s + dy * c) / placed.scaleY;
        // Two layers of alpha 0.5 leave 0.25 showing, a cover of 0.75.
        shows *= 1 - sampleAlpha(*placed.picture, u, v);
      }
      cover_[static_cast<size_t>(y) * width + x] = 1 - shows;
    }
  }
}

double Coverage::at(int x, int y) const {
  if (x < left_ || y < top_ || x >= right() || y >= bottom()) return 0;
  return cover_[static_cast<size_t>(y - top_) * width_ + (x - left_)];
}

}  // namespace arttest
