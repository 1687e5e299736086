#pragma once
#include <cairo.h>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/geom/Rect.h"
#include "tools/drawing/Colour.h"

namespace artgen {

// Half a turn: angles of the drawing are in radians.
inline constexpr double kPi = std::numbers::pi;

// The game's own point, so that the drawing reads the placements it shares
// with the game (game/layout/) as they are.
using Point = engine::Point;

// Flat vector drawing on one picture or frame, y down, in pixels. Shapes are
// built as paths and then filled or stroked; the path is cleared afterwards.
class Canvas {
 public:
  Canvas(cairo_t* cr, int width, int height) : cr_(cr), width_(width), height_(height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* raw() { return cr_; }

  void save() { cairo_save(cr_); }
  void restore() { cairo_restore(cr_); }
  void translate(double x, double y) { cairo_translate(cr_, x, y); }
  void scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }
  void rotate(double radians) { cairo_rotate(cr_, radians); }
  // Paints later drawing only inside the current path.
  void clip() { cairo_clip(cr_); }

  // Paths.
  void rect(double x, double y, double w, double h);
  void roundRect(double x, double y, double w, double h, double radius);
  void circle(double cx, double cy, double r);
  void ellipse(double cx, double cy, double rx, double ry);
  void polygon(const std::vector<Point>& points);
  // A closed outline through the points, smoothed with curves.
  void blob(const std::vector<Point>& points);
  void star(double cx, double cy, double outer, double inner, int points, double turn = 0);
  void heart(double cx, double cy, double size);
  void moveTo(double x, double y) { cairo_move_to(cr_, x, y); }
  void lineTo(double x, double y) { cairo_line_to(cr_, x, y); }
  void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_curve_to(cr_, x1, y1, x2, y2, x3, y3);
  }
  void arc(double cx, double cy, double r, double from, double to) {
    cairo_arc(cr_, cx, cy, r, from, to);
  }
  void closePath() { cairo_close_path(cr_); }

  // Painting the current path.
  void fill(const Colour& colour, bool keepPath = false);
  void stroke(const Colour& colour, double width, bool keepPath = false);
  void fillVertical(const Colour& top, const Colour& bottom, double y0, double y1,
                    bool keepPath = false);
  void fillRadial(const Colour& inner, const Colour& outer, double cx, double cy, double r,
                  bool keepPath = false);
  void fillThenStroke(const Colour& fillColour, const Colour& line, double width);
  void paint(const Colour& colour);
  // Paints a colour over what is already drawn, only where something is.
  void paintOver(const Colour& colour);

  // Bold sans-serif text centred on (cx, cy), shrunk to fit maxWidth if given.
  void text(const std::string& words, double cx, double cy, double size, const Colour& colour,
            double maxWidth = 0);
  // The same with a coloured outline around the letters.
  void outlinedText(const std::string& words, double cx, double cy, double size,
                    const Colour& colour, const Colour& outline, double outlineWidth,
                    double maxWidth = 0);

 private:
  void textPath(const std::string& words, double cx, double cy, double size, double maxWidth);
  void setColour(const Colour& colour);

  cairo_t* cr_;
  int width_;
  int height_;
};

// Draws one picture or frame.
using Draw = std::function<void(Canvas&)>;

}  // namespace artgen
