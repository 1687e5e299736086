/*
 * Draws the bright controls and page backgrounds as plain functions that leave their result on the
 * given canvas and keep nothing between calls. Boxes and circles are built from back to front:
 * shadow, gradient body, white rim, shine. The pressed state moves the body down by the shadow's
 * drop and leaves out the shadow and the shine. wordButton sets a title on such a box, and
 * backdrop strews circles and twinkles with a Scatter, whose sequence depends on its seed alone.
 */
#include "tools/artgen/Ui.h"

#include <algorithm>

#include "tools/artgen/Palettes.h"

namespace artgen {

// A 32-bit xorshift step. A state of 0 would stay 0 for good, which is why the constructor turns
// seed 0 into 1. Dividing by 2^32 keeps the fraction below 1.
double Scatter::next(double low, double high) {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return low + (high - low) * (state_ / 4294967296.0);
}

void glossyBox(Canvas& c, double x, double y, double w, double h, double radius, const Colour& colour,
               bool pressed) {
  // The body gives up `drop` of its height so that both states fit in y..y + h. With h = 100 the
  // drop is 6: the body is 94 high from y, and the shadow or the pressed body runs from y + 6 to y
  // + 100.
  const double drop = std::max(3.0, h * 0.06);
  if (!pressed) {
    c.roundRect(x, y + drop, w, h - drop, radius);
    c.fill(colour.shade(-0.45));
  }
  const double top = pressed ? y + drop : y;
  const double height = h - drop;
  const Colour body = pressed ? colour.shade(-0.25) : colour;
  c.roundRect(x, top, w, height, radius);
  c.fillVertical(body.shade(0.3), body, top, top + height, true);
  c.stroke(ui::kWhite.withAlpha(pressed ? 0.7 : 1), std::max(2.0, std::min(w, h) * 0.05));
  if (!pressed) {
    c.roundRect(x + w * 0.1, top + height * 0.08, w * 0.8, height * 0.35, radius * 0.6);
    c.fill(ui::kWhite.withAlpha(0.3));
  }
}

void glossyCircle(Canvas& c, double cx, double cy, double r, const Colour& colour, bool pressed) {
  // Unlike the box, the circle keeps its full size, so the caller must leave room below for the
  // drop: r = 30 reaches cy + 33.
  const double drop = std::max(3.0, r * 0.08);
  if (!pressed) {
    c.circle(cx, cy + drop, r);
    c.fill(colour.shade(-0.45));
  }
  const double y = pressed ? cy + drop : cy;
  const Colour body = pressed ? colour.shade(-0.25) : colour;
  c.circle(cx, y, r);
  c.fillRadial(body.shade(0.35), body, cx - r * 0.3, y - r * 0.3, r * 1.3, true);
  c.stroke(ui::kWhite.withAlpha(pressed ? 0.7 : 1), std::max(2.0, r * 0.09));
  if (!pressed) {
    c.ellipse(cx - r * 0.25, y - r * 0.45, r * 0.45, r * 0.22);
    c.fill(ui::kWhite.withAlpha(0.35));
  }
}

void wordButton(Canvas& c, const std::string& word, const Colour& colour, bool pressed) {
  const double w = c.width();
  const double h = c.height();
  const double m = std::min(w, h) * 0.06 + 1;
  glossyBox(c, m, m, w - 2 * m, h - 2 * m, (h - 2 * m) * 0.45, colour, pressed);
  // The word follows the face: half a drop above the middle when up, half below when pressed, so
  // 47 and 53 for h = 100.
  const double shift = pressed ? std::max(3.0, h * 0.06) / 2 : -std::max(3.0, h * 0.06) / 2;
  title(c, word, w / 2, h / 2 + shift, h * 0.4, colour.shade(-0.55), w - 4 * m);
}

void panel(Canvas& c, double x, double y, double w, double h, const Colour& border) {
  c.roundRect(x + 4, y + 4, w - 8, h - 8, 30);
  c.fillVertical(ui::kWhite, ui::kCream, y, y + h, true);
  c.stroke(border, 8);
  c.roundRect(x + 16, y + 16, w - 32, h - 32, 22);
  c.stroke(border.withAlpha(0.35), 3);
}

void title(Canvas& c, const std::string& words, double cx, double cy, double size, const Colour& colour,
           double maxWidth) {
  c.outlinedText(words, cx, cy, size, colour, ui::kWhite, size * 0.1 + 1, maxWidth);
}

void drawPointer(Canvas& c, double bob) {
  c.save();
  c.translate(35, 30 + bob);
  c.polygon({{-14, -26}, {14, -26}, {14, 0}, {26, 0}, {0, 28}, {-26, 0}, {-14, 0}});
  c.fillThenStroke(ui::kYellow, ui::kOrange, 4);
  c.restore();
}

void twinkle(Canvas& c, double cx, double cy, double r, const Colour& colour) {
  // Both control points of each curve lie close to the centre, which bends the four sides inwards.
  c.moveTo(cx, cy - r);
  c.curveTo(cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  c.curveTo(cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  c.curveTo(cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  c.curveTo(cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  c.closePath();
  c.fill(colour);
}

void toolBar(Canvas& c, const Colour& top, const Colour& bottom) {
  const double w = c.width();
  const double h = c.height();
  c.rect(0, 12, w, h - 12);
  c.fillVertical(top, bottom, 12, h);
  // Running on to w + 16 lets a cut-off scallop cover the right edge when w is no multiple of 32:
  // w = 100 gives centres 16, 48, 80 and 112.
  for (double x = 16; x < w + 16; x += 32) {
    c.arc(x, 12, 16, 3.14159265358979, 2 * 3.14159265358979);
    c.fill(top);
  }
  c.rect(0, 12, w, 4);
  c.fill(ui::kWhite.withAlpha(0.8));
}

void backdrop(Canvas& c, const Colour& top, const Colour& bottom, uint32_t seed) {
  c.rect(0, 0, c.width(), c.height());
  c.fillVertical(top, bottom, 0, c.height());
  Scatter scatter(seed);
  for (int i = 0; i < 26; ++i) {
    c.circle(scatter.next(0, c.width()), scatter.next(0, c.height()), scatter.next(20, 90));
    c.fill(ui::kWhite.withAlpha(scatter.next(0.06, 0.16)));
  }
  for (int i = 0; i < 30; ++i) {
    twinkle(c, scatter.next(0, c.width()), scatter.next(0, c.height()), scatter.next(6, 18),
            ui::kWhite.withAlpha(scatter.next(0.4, 0.85)));
  }
}

}  // namespace artgen
