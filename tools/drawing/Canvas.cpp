/*
 * Builds shapes as paths in a cairo context and paints them with flat colours or gradients. The
 * shape methods only add to the current path, so several can be joined before one fill or stroke
 * paints them together. Painting clears the path unless keepPath is set, which is how a shape gets
 * both a fill and an outline. Text takes the same route: textPath() turns letters into a path,
 * which is then filled or stroked.
 */
#include "tools/drawing/Canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {

void Canvas::setColour(const Colour& colour) {
  cairo_set_source_rgba(cr_, colour.r, colour.g, colour.b, colour.a);
}

void Canvas::rect(double x, double y, double w, double h) { cairo_rectangle(cr_, x, y, w, h); }

void Canvas::roundRect(double x, double y, double w, double h, double radius) {
  // Capping the radius at half the shorter side keeps the corner arcs from overlapping: a 100 x 40
  // box with radius 30 gets 20.
  const double r = std::min(radius, std::min(w, h) / 2);
  // Without a new sub-path, cairo would join the previous point to the start of the arc with a
  // line.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr_);
}

void Canvas::circle(double cx, double cy, double r) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
  // A zero scale cannot be inverted and would put the cairo context into an error state.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr_);
  // The path keeps its shape when the matrix is restored, and a later stroke then has an even
  // width instead of a stretched one.
  cairo_restore(cr_);
}

void Canvas::polygon(const std::vector<Point>& points) {
  if (points.empty()) return;
  cairo_move_to(cr_, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
  cairo_close_path(cr_);
}

void Canvas::blob(const std::vector<Point>& points) {
  const size_t n = points.size();
  if (n < 3) return;
  // Catmull-Rom through every point, as cubic curves.
  cairo_move_to(cr_, points[0].x, points[0].y);
  for (size_t i = 0; i < n; ++i) {
    // Indices wrap round, so the outline closes smoothly. Each control point lies a sixth of the
    // distance between a point's two neighbours away from it: neighbours at x = 0 and x = 60 put
    // it 10 to the side.
    const Point& p0 = points[(i + n - 1) % n];
    const Point& p1 = points[i];
    const Point& p2 = points[(i + 1) % n];
    const Point& p3 = points[(i + 2) % n];
    cairo_curve_to(cr_, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                   p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  cairo_close_path(cr_);
}

void Canvas::star(double cx, double cy, double outer, double inner, int points, double turn) {
  std::vector<Point> corners;
  for (int i = 0; i < points * 2; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    // Outer and inner corners alternate, and the quarter turn back puts the first outer one
    // straight up. Five points give ten corners, 36 degrees apart.
    const double angle = turn - kPi / 2 + i * kPi / points;
    corners.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  polygon(corners);
}

void Canvas::heart(double cx, double cy, double size) {
  const double s = size / 2;
  // Starts at the bottom tip, climbs the left side to the notch, and returns down the right side
  // as its mirror image. Size 100 puts the tip 50 below cy and the notch 22.5 above it.
  cairo_move_to(cr_, cx, cy + s);
  cairo_curve_to(cr_, cx - s * 1.6, cy - s * 0.1, cx - s * 0.9, cy - s * 1.3, cx, cy - s * 0.45);
  cairo_curve_to(cr_, cx + s * 0.9, cy - s * 1.3, cx + s * 1.6, cy - s * 0.1, cx, cy + s);
  cairo_close_path(cr_);
}

void Canvas::fill(const Colour& colour, bool keepPath) {
  setColour(colour);
  keepPath ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
}

void Canvas::stroke(const Colour& colour, double width, bool keepPath) {
  setColour(colour);
  cairo_set_line_width(cr_, width);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  keepPath ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_);
}

void Canvas::fillVertical(const Colour& top, const Colour& bottom, double y0, double y1,
                          bool keepPath) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr_, pattern);
  keepPath ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  // The context holds its own reference to the pattern, so this releases only the local one.
  cairo_pattern_destroy(pattern);
}

void Canvas::fillRadial(const Colour& inner, const Colour& outer, double cx, double cy, double r,
                        bool keepPath) {
  // Beyond r the outer colour continues, as cairo pads gradients by default.
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(pattern, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr_, pattern);
  keepPath ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  cairo_pattern_destroy(pattern);
}

void Canvas::fillThenStroke(const Colour& fillColour, const Colour& line, double width) {
  // The path is kept so that the line follows the same outline, and it is drawn second so that the
  // fill does not cover its inner half.
  fill(fillColour, true);
  stroke(line, width);
}

void Canvas::paint(const Colour& colour) {
  setColour(colour);
  cairo_paint(cr_);
}

void Canvas::paintOver(const Colour& colour) {
  cairo_save(cr_);
  // ATOP leaves the alpha of the existing pixels as it is. The restore brings back the previous
  // operator for later drawing.
  cairo_set_operator(cr_, CAIRO_OPERATOR_ATOP);
  setColour(colour);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Canvas::textPath(const std::string& words, double cx, double cy, double size,
                      double maxWidth) {
  // Thai words need a face with Thai letters.
  const bool thai = std::any_of(words.begin(), words.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
  cairo_select_font_face(cr_, thai ? "Laksaman" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, words.c_str(), &extents);
  if (maxWidth > 0 && extents.width > maxWidth) {
    // Width grows about in step with size, so 200 wide at size 40 with a limit of 150 becomes size
    // 30. The text is measured again because the centring below needs the new extents.
    cairo_set_font_size(cr_, size * maxWidth / extents.width);
    cairo_text_extents(cr_, words.c_str(), &extents);
  }
  // The bearings are the offset from the text origin to the inked box, so subtracting them centres
  // the visible letters rather than the baseline.
  cairo_move_to(cr_, cx - extents.width / 2 - extents.x_bearing,
                cy - extents.height / 2 - extents.y_bearing);
  cairo_text_path(cr_, words.c_str());
}

void Canvas::text(const std::string& words, double cx, double cy, double size,
                  const Colour& colour, double maxWidth) {
  textPath(words, cx, cy, size, maxWidth);
  fill(colour);
}

void Canvas::outlinedText(const std::string& words, double cx, double cy, double size,
                          const Colour& colour, const Colour& outline, double outlineWidth,
                          double maxWidth) {
  textPath(words, cx, cy, size, maxWidth);
  // A stroke straddles the letter edge and the fill then covers its inner half, so doubling the
  // width leaves outlineWidth showing outside.
  stroke(outline, outlineWidth * 2, true);
  fill(colour);
}

}  // namespace artgen
