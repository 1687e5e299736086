#include "tools/artgen/HairModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

constexpr double kSideTips[6] = {966.5, 881, 785, 700, 600, 466};
constexpr double kFringeTips[5] = {399, 370, 341, 312, 283};
constexpr double kUnderLayerTip = 515;
constexpr int kSideStrands = 7;
// How far below a side band's tip height its strands stay full width, and
// where their longest points end.
constexpr double kSolidPastTip = 4;
constexpr double kPointPastTip = 24;
// Beside the neck, between the ear lobes and the shoulders, hair falls
// behind the head.
constexpr double kBehindNeckTop = 470;
constexpr double kShoulders = 640;
constexpr int kFringeLocks = 8;
// The dome of the crown, which the locks of the cap's rim follow.
constexpr Point kCrownCentre{390, 318};
constexpr double kCrownRadiusX = 270;
constexpr double kCrownRadiusY = 322;

// The outline of the screen-right side's curtain of hair, by height: where
// its edge beside the face (inner) and its outer edge lie. Down to the ear
// lobe the inner edge lies a little over the edge of the face, so that the
// hair closes round the temples and cheeks of both girls.
struct EdgePoint {
  double y;
  double inner;
  double outer;
};
constexpr EdgePoint kCurtain[] = {{130, 480, 610}, {200, 470, 660}, {290, 466, 700}, {345, 510, 708},
                                  {400, 538, 714}, {440, 544, 718}, {500, 532, 724}, {560, 552, 728}, {610, 524, 732},
                                  {690, 472, 736}, {800, 458, 738}, {1000, 452, 738}};

EdgePoint curtainAt(double y) {
  const size_t count = std::size(kCurtain);
  if (y <= kCurtain[0].y) return {y, kCurtain[0].inner, kCurtain[0].outer};
  for (size_t i = 1; i < count; ++i) {
    if (y <= kCurtain[i].y) {
      const EdgePoint& a = kCurtain[i - 1];
      const EdgePoint& b = kCurtain[i];
      const double t = (y - a.y) / (b.y - a.y);
      const double smooth = t * t * (3 - 2 * t);
      return {y, a.inner + (b.inner - a.inner) * smooth, a.outer + (b.outer - a.outer) * smooth};
    }
  }
  return {y, kCurtain[count - 1].inner, kCurtain[count - 1].outer};
}

// Draws in the screen-right side's units; the other side is its mirror image.
template <typename Fn>
void onSide(Canvas& c, Side side, Fn draw) {
  c.save();
  if (side == Side::Right) {
    c.translate(780, 0);
    c.scale(-1, 1);
  }
  draw();
  c.restore();
}

// Hair is shaded by height over the whole head, so that pieces drawn apart
// join without a seam.
void fillHair(Canvas& c) { c.fillVertical(hairColour::kLight, hairColour::kDark, 60, 1000, true); }

// One lock of hair between two edges that run down from `top` to `tip`,
// ending in a point; shaded darker toward its tip, with a light streak.
void drawLock(Canvas& c, const std::vector<Point>& left, const std::vector<Point>& right, Point tip) {
  c.moveTo(left.front().x, left.front().y);
  for (const Point& p : left) c.lineTo(p.x, p.y);
  c.curveTo(left.back().x, left.back().y + (tip.y - left.back().y) * 0.6, tip.x, tip.y - 4, tip.x, tip.y);
  c.curveTo(tip.x, tip.y - 4, right.back().x, right.back().y + (tip.y - right.back().y) * 0.6, right.back().x,
            right.back().y);
  for (auto it = right.rbegin(); it != right.rend(); ++it) c.lineTo(it->x, it->y);
  c.closePath();
  fillHair(c);
  c.stroke(hairColour::kLine.withAlpha(0.45), 1.5);
  const size_t mid = left.size() / 2;
  c.moveTo((left[1].x + right[1].x) / 2, left[1].y);
  c.curveTo((left[mid].x * 0.6 + right[mid].x * 0.4), left[mid].y, (left[mid].x + right[mid].x) / 2,
            left.back().y - 10, tip.x, (tip.y + left.back().y) / 2);
  c.stroke(hairColour::kLight.withAlpha(0.4), 3);
}

// Everything outside both girls' faces: hair drawn there lies behind the face.
void clipOutsideFaces(Canvas& c) {
  for (Who who : {Who::Tivana, Who::Zuli}) {
    c.rect(-1000, -1000, 3000, 4000);
    drawFaceOutline(c, who);
    cairo_set_fill_rule(c.raw(), CAIRO_FILL_RULE_EVEN_ODD);
    c.clip();
    cairo_set_fill_rule(c.raw(), CAIRO_FILL_RULE_WINDING);
  }
}

// The hair in shadow behind a band's strands, from `top` down to `bottom`:
// across the curtain to the middle of its outer strand, so that thinned
// strands show darker hair between them and never the page behind; and
// beside the neck, down to the shoulders, the hair that falls behind the head
// where neither girl's face covers it.
void drawBandShadow(Canvas& c, double top, double bottom) {
  const auto edge = [&](double from, double to, auto x) {
    for (int i = 0; i <= 8; ++i) {
      const double y = from + (to - from) * i / 8.0;
      c.lineTo(x(curtainAt(y)), y);
    }
  };
  c.moveTo(curtainAt(top).inner, top);
  edge(top, bottom, [](const EdgePoint& e) { return e.inner + (e.outer - e.inner) * (kSideStrands - 0.5) / kSideStrands; });
  edge(bottom, top, [](const EdgePoint& e) { return e.inner; });
  c.closePath();
  c.fill(hairColour::kDark);
  const double from = std::max(top, kBehindNeckTop), to = std::min(bottom, kShoulders);
  if (from >= to) return;
  c.save();
  clipOutsideFaces(c);
  c.rect(0, from, 780, to - from);
  c.clip();
  // Down the inner edge of the hair to the shoulder, in along the shoulder
  // to the neck, and up the neck, which widens into the neckline.
  c.moveTo(curtainAt(from).inner + 2, from);
  edge(from, kShoulders, [](const EdgePoint& e) { return e.inner + 2; });
  c.lineTo(480, 632);
  c.curveTo(460, 628, 444, 616, 438, 596);
  c.lineTo(438, from);
  c.closePath();
  c.fill(hairColour::kDark);
  c.restore();
}

// The strands of one band of a side: `thinning` 0..5 narrows each strand
// but the one beside the face, which closes the hair round the face. The
// strands stay full width a little past `tip` and only then narrow to their
// points: the band below begins no lower than `tip`, so no gap opens between
// the points and the band reads as one fall of hair with the band below.
void drawSideBand(Canvas& c, double top, double tip, int thinning) {
  const double shoulder = tip + kSolidPastTip;  // where a strand starts to narrow to its point
  drawBandShadow(c, top, shoulder);
  for (int s = 0; s < kSideStrands; ++s) {
    const double keep = s == 0 ? 1.4 : 1 - 0.08 * thinning;
    const double centre = (s + 0.5) / kSideStrands;
    const double half = 0.5 / kSideStrands * (keep + 0.15);
    const double u0 = std::max(0.0, centre - half);
    const double u1 = std::min(1.0, centre + half);
    std::vector<Point> left, right;
    for (int i = 0; i <= 8; ++i) {
      const double y = top + (shoulder - top) * i / 8.0;
      const EdgePoint e = curtainAt(y);
      left.push_back({e.inner + (e.outer - e.inner) * u0, y});
      right.push_back({e.inner + (e.outer - e.inner) * u1, y});
    }
    const EdgePoint e = curtainAt(shoulder);
    const double stagger = (s % 2) * 8.0;
    drawLock(c, left, right, {e.inner + (e.outer - e.inner) * centre, tip + kPointPastTip - stagger});
  }
}

void sideLocks(Canvas& c, Side side, int piece, int frame) {
  const double tip = sideTip(piece);
  const double top = piece == 6 ? 130 : sideTip(piece + 1) - 34;
  onSide(c, side, [&] {
    // Under the strands beside the face lies a shorter layer that reaches
    // down to where the next band's picture begins, so no gap shows.
    if (piece == 6) drawSideBand(c, 400, kUnderLayerTip, std::min(frame + 1, 5));
    drawSideBand(c, top, tip, frame);
  });
}

void fringeLocks(Canvas& c, int piece, int frame) {
  const double tip = fringeTip(piece);
  const double keep = 1 - 0.16 * frame;
  const double left = 236;
  const double right = 546;
  const double width = (right - left) / kFringeLocks;
  for (int i = 0; i < kFringeLocks; ++i) {
    const double centre = left + width * (i + 0.5);
    const double half = width * 0.5 * (keep + 0.2);
    // The fringe follows the forehead: a little shorter toward the temples.
    const double edge = std::fabs(centre - 390) / 160;
    const double lockTip = tip - 14 * edge * edge - (i % 2) * 6;
    const double lean = (centre - 390) * 0.08;
    std::vector<Point> l, r;
    for (int k = 0; k <= 4; ++k) {
      const double y = 220 + (lockTip - 24 - 220) * k / 4.0;
      l.push_back({centre - half + lean * k / 4.0, y});
      r.push_back({centre + half + lean * k / 4.0, y});
    }
    drawLock(c, l, r, {centre + lean * 1.3, lockTip});
  }
}

// Draws a piece and takes out of it whatever `cover` paints fully opaque: the
// pieces that lie over it wherever the game shows both. A lone piece fading
// in or out then never doubles the colour where pieces overlap, and the
// whole hair looks the same as before. Cover edges that are only partly
// opaque keep the piece beneath them, so no seam shows through.
template <typename Piece, typename Cover>
void drawUncovered(Canvas& c, Piece piece, Cover cover) {
  cairo_t* cr = c.raw();
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  cover();
  cairo_pattern_t* covered = cairo_pop_group(cr);
  cairo_surface_t* mask = nullptr;
  cairo_pattern_get_surface(covered, &mask);
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < cairo_image_surface_get_height(mask); ++y) {
    for (int x = 0; x < cairo_image_surface_get_width(mask); ++x) {
      unsigned char& alpha = data[y * stride + x];
      alpha = alpha == 255 ? 255 : 0;
    }
  }
  cairo_surface_mark_dirty(mask);
  cairo_push_group(cr);
  piece();
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_mask(cr, covered);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_pattern_destroy(covered);
}

}  // namespace

CutLevels levelsOfStyle(int style) {
  // The six digits the game recognises for each named style, in the order
  // top cut, top slide, right cut, right slide, left cut, left slide.
  static const std::array<const char*, 24> codes = {
      "422121", "436464", "245353", "243434", "456666", "353333", "451365", "352424",
      "155353", "342222", "351414", "346363", "341414", "346464", "152323", "252246",
      "151313", "341353", "443232", "333131", "336511", "346611", "251253", "255555"};
  const char* d = codes[std::clamp(style, 1, 24) - 1];
  return {d[0] - '0', d[1] - '0', d[2] - '0', d[3] - '0', d[4] - '0', d[5] - '0'};
}

engine::ColorTransform hairColour::tint(int colour) {
  static constexpr double kOffsets[7][3] = {{0, 0, 0},     {120, 90, 40}, {80, -50, 0},  {25, -41, -87},
                                            {-80, -80, -80}, {100, 10, -100}, {20, -20, 120}};
  const double* rgb = kOffsets[std::clamp(colour, 1, 7) - 1];
  return {1, 1, 1, 1, 0, rgb[0], rgb[1], rgb[2]};
}

double sideTip(int cutLevel) { return kSideTips[std::clamp(cutLevel, 1, 6) - 1]; }
double fringeTip(int piece) { return kFringeTips[std::clamp(piece, 1, 5) - 1]; }

double crownTopAt(double x) {
  const double across = std::clamp((x - kCrownCentre.x) / kCrownRadiusX, -1.0, 1.0);
  return kCrownCentre.y - kCrownRadiusY * std::sqrt(1 - across * across);
}

void drawSidePiece(Canvas& c, Side side, int piece, int frame) {
  // The higher pieces of a side always show with it, thinned alike.
  drawUncovered(
      c, [&] { sideLocks(c, side, piece, frame); },
      [&] {
        for (int above = piece + 1; above <= 6; ++above) sideLocks(c, side, above, frame);
        drawCap(c);
      });
}

void drawFringePiece(Canvas& c, int piece, int frame) {
  // A fringe piece shows only under all the shorter ones, which are never thinned.
  drawUncovered(
      c, [&] { fringeLocks(c, piece, frame); },
      [&] {
        for (int above = piece + 1; above <= 5; ++above) fringeLocks(c, above, 0);
        drawCap(c);
      });
}

void drawCap(Canvas& c) {
  // The crown: a dome whose rim is a row of soft locks, parted a little to
  // the side, with strands sweeping from the part to the hairline.
  std::vector<Point> rim;
  constexpr int kBumps = 26;
  for (int i = 0; i <= kBumps; ++i) {
    const double a = kPi * (1 - static_cast<double>(i) / kBumps);
    const double bump = i % 2 ? 10 : -4;
    rim.push_back({kCrownCentre.x + std::cos(a) * (kCrownRadiusX + bump),
                   kCrownCentre.y - std::sin(a) * (kCrownRadiusY + bump)});
  }
  c.moveTo(rim.front().x, rim.front().y);
  for (size_t i = 1; i < rim.size(); ++i) {
    const Point& a = rim[i - 1];
    const Point& b = rim[i];
    c.curveTo(a.x + (b.x - a.x) * 0.3, a.y + (b.y - a.y) * 0.3 - 6, a.x + (b.x - a.x) * 0.7, a.y + (b.y - a.y) * 0.7 - 6, b.x, b.y);
  }
  c.curveTo(620, 300, 580, 300, 556, 312);
  // The hairline across the forehead ends in small locks.
  constexpr int kLocks = 9;
  for (int i = 0; i < kLocks; ++i) {
    const double x0 = 556 - (556 - 224) * static_cast<double>(i) / kLocks;
    const double x1 = 556 - (556 - 224) * static_cast<double>(i + 1) / kLocks;
    c.curveTo(x0 - 6, 300, (x0 + x1) / 2 + 4, 312, (x0 + x1) / 2, 320);
    c.curveTo((x0 + x1) / 2 - 4, 312, x1 + 6, 300, x1, 300);
  }
  c.curveTo(200, 300, 160, 300, rim.front().x, rim.front().y);
  c.closePath();
  fillHair(c);
  c.stroke(hairColour::kLine.withAlpha(0.6), 2);
  const Point part{340, 14};
  for (int i = 0; i < 11; ++i) {
    const double x = 150 + i * 48;
    c.moveTo(part.x + (x - part.x) * 0.1, part.y + 6);
    c.curveTo(part.x + (x - part.x) * 0.6, part.y + 30, x, 150, x + (x - 390) * 0.05, 296);
    c.stroke((i % 2 ? hairColour::kDark : hairColour::kLight).withAlpha(0.55), i % 2 ? 3 : 5);
  }
  c.moveTo(230, 120);
  c.curveTo(290, 60, 470, 56, 560, 118);
  c.stroke(Colour::hex(0xD9A77A, 0.7), 16);
}

void drawFreeCut(Canvas& c, const CutLevels& levels) {
  // The same pieces, order and hiding rules as the look renderer's.
  for (Side side : {Side::Left, Side::Right}) {
    const int cut = side == Side::Left ? levels.leftCut : levels.rightCut;
    const int slide = side == Side::Left ? levels.leftSlide : levels.rightSlide;
    for (int piece = cut; piece <= 6; ++piece) drawSidePiece(c, side, piece, slide - 1);
  }
  const int firstShown = levels.topSlide == 5 ? levels.topCut + 1 : levels.topCut;
  for (int piece = firstShown; piece <= 5; ++piece) {
    drawFringePiece(c, piece, piece == levels.topCut ? levels.topSlide - 1 : 0);
  }
  drawCap(c);
}

}  // namespace artgen
