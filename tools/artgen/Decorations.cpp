#include "tools/artgen/Decorations.h"

#include <cmath>

#include "tools/artgen/Palettes.h"
#include "tools/artgen/Ui.h"

namespace artgen {
namespace {

constexpr Colour kBareNail = Colour::hex(0xF7C6C6);

const Colour& gemColour(int item) {
  static const Colour gems[11] = {Colour::hex(0xE53935), Colour::hex(0x1E88E5), Colour::hex(0x43A047),
                                  Colour::hex(0x8E24AA), Colour::hex(0xFFB300), Colour::hex(0xF06292),
                                  Colour::hex(0x00ACC1), Colour::hex(0xFFFFFF), Colour::hex(0x6D4C41),
                                  Colour::hex(0xFF7043), Colour::hex(0x3949AB)};
  return gems[item % 11];
}

constexpr Colour kPearlShade = Colour::hex(0xAEB9D6);
constexpr Colour kPearlLine = Colour::hex(0x6F6A8F);

// Paints the current path as a gem or a sticker of colour `gem` around
// (cx, cy), `size` across. A white one would vanish on a white card or a pale
// nail, so it is pearly instead, shading to a soft blue-grey in a dark outline.
void fillGem(Canvas& c, const Colour& gem, double cx, double cy, double size, double outline) {
  const bool pale = gem.r + gem.g + gem.b > 2.7;
  if (!pale) {
    c.fillThenStroke(gem, ui::kWhite, outline);
    return;
  }
  c.fillRadial(gem, kPearlShade, cx - size * 0.15, cy - size * 0.2, size * 0.6, true);
  c.stroke(kPearlLine, outline * 1.2);
}

}  // namespace

namespace {

// The outline of a nail plate down to `tip`; the longer the nail, the longer
// and more almond its free edge, which starts at `edge`.
void nailOutline(Canvas& c, const NailPlate& plate, double tip, double edge) {
  const double mid = plate.middle();
  c.moveTo(plate.left, 6);
  c.curveTo(plate.left + 4, 0, plate.right - 4, 0, plate.right, 6);
  c.lineTo(plate.right, edge);
  c.curveTo(plate.right, tip - 3, mid + 6, tip, mid, tip);
  c.curveTo(mid - 6, tip, plate.left, tip - 3, plate.left, edge);
  c.closePath();
}

}  // namespace

void drawNail(Canvas& c, int value, const NailPlate& plate) {
  const bool bare = value >= 60;
  const int length = bare ? value - 60 : (value % 30) / 10;
  const int palette = value / 30;
  const Colour colour = bare ? kBareNail : polishColours(palette)[value % 10];
  const double tip = plate.tips[length];
  const double edge = tip - 10 - 4 * length;
  nailOutline(c, plate, tip, edge);
  c.fillThenStroke(colour, colour.shade(-0.35), 2);
  if (bare) {
    // The white free edge of a bare nail: all that grows past the short nail.
    const double freeEdge = plate.tips[0] - 6;
    c.save();
    nailOutline(c, plate, tip, edge);
    c.clip();
    c.rect(plate.left, freeEdge, plate.right - plate.left, tip - freeEdge);
    c.fill(ui::kWhite.withAlpha(0.6));
    c.restore();
  }
  // A shine down the plate; the second palette sparkles.
  c.roundRect(plate.left + 5, 9, 6, tip * 0.5, 3);
  c.fill(ui::kWhite.withAlpha(0.55));
  if (!bare && palette == 1) {
    const double mid = plate.middle();
    for (int i = 0; i < 3; ++i) twinkle(c, mid + (i - 1) * 7, tip * (0.3 + 0.2 * i), 4, ui::kWhite);
  }
}

namespace {

// Starts a ring or bracelet drawing at its place and scale (the caller
// restores the canvas) with its band: a dark rim under silver for odd items,
// gold for even ones.
struct Placement {
  double x, y, scale;
};
struct Oval {
  double cx, cy, rx, ry;
};
struct Widths {
  double rim, band;
};
void metalBand(Canvas& c, Placement at, Oval band, const Colour& rim, Widths widths, int item) {
  c.save();
  c.translate(at.x, at.y);
  c.scale(at.scale, at.scale);
  c.ellipse(band.cx, band.cy, band.rx, band.ry);
  c.stroke(rim, widths.rim);
  c.ellipse(band.cx, band.cy, band.rx, band.ry);
  c.stroke(item % 2 ? Colour::hex(0xE0E0E0) : ui::kYellow, widths.band);
}

}  // namespace

void drawRing(Canvas& c, int item, double cx, double cy, double scale) {
  metalBand(c, {cx, cy, scale}, {0, 8, 40, 16}, Colour::hex(0xB8860B), {11, 7}, item);
  const Colour& gem = gemColour(item);
  if (item % 3 == 0) c.heart(0, -6, 30);
  else if (item % 3 == 1) c.polygon({{0, -24}, {16, -6}, {0, 10}, {-16, -6}});
  else c.star(0, -6, 18, 8, 5);
  fillGem(c, gem, 0, -6, 34, 2);
  c.restore();
}

void drawBracelet(Canvas& c, int item, double cx, double cy, double scale) {
  metalBand(c, {cx, cy, scale}, {0, 0, 84, 30}, Colour::hex(0x8D6E63), {18, 12}, item);
  for (int i = 0; i < 9; ++i) {
    const double a = kPi * 0.1 + i * kPi * 0.8 / 8;
    const double x = -std::cos(a) * 84;
    const double y = std::sin(a) * 30;
    c.circle(x, y, 9);
    fillGem(c, gemColour(item + i % 2), x, y, 18, 2);
  }
  c.restore();
}

void drawStickerDesign(Canvas& c, int item, double cx, double cy, double size) {
  const Colour& colour = gemColour(item + 3);
  switch (item % 5) {
    case 0: c.star(cx, cy, size * 0.5, size * 0.22, 5); break;
    case 1: c.heart(cx, cy, size); break;
    case 2:
      for (int i = 0; i < 5; ++i) c.circle(cx + std::cos(i * 2 * kPi / 5) * size * 0.25, cy + std::sin(i * 2 * kPi / 5) * size * 0.25, size * 0.2);
      break;
    case 3: c.polygon({{cx, cy - size * 0.5}, {cx + size * 0.35, cy}, {cx, cy + size * 0.5}, {cx - size * 0.35, cy}}); break;
    default: c.circle(cx, cy, size * 0.4); break;
  }
  fillGem(c, colour, cx, cy, size, std::max(1.5, size * 0.06));
  if (item >= 5) twinkle(c, cx + size * 0.25, cy - size * 0.25, size * 0.2, ui::kWhite);
}

}  // namespace artgen
