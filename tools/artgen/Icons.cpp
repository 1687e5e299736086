/*
 * Draws small pictures for buttons and stations, each from simple shapes laid over one another.
 * drawIcon moves the origin to the icon's centre and scales it, so the helpers work around (0, 0)
 * in a square of roughly 100 units. Later shapes cover earlier ones, and many joints rely on that
 * overlap. Most parts go through shape, which gives the set its common ink outline. Helpers that
 * rotate or move the canvas restore it before they return.
 */
#include "tools/artgen/Icons.h"

#include <cmath>

#include "tools/artgen/Palettes.h"

namespace artgen {
namespace {

constexpr Colour kMetal = Colour::hex(0xC9D3DD);

// Finishes the path the caller has just laid. Open lines and hollow rings are stroked directly
// instead, since filling would close them.
void shape(Canvas& c, const Colour& colour) { c.fillThenStroke(colour, ui::kInk, 4); }

void scissors(Canvas& c) {
  // Both halves are the same drawing turned 0.35 radians either way about the origin, so they
  // cross there and the pivot dot painted last covers the crossing.
  for (int side : {-1, 1}) {
    c.save();
    c.rotate(side * 0.35);
    c.moveTo(-4, 10);
    c.lineTo(0, -46);
    c.lineTo(6, 10);
    c.closePath();
    shape(c, kMetal);
    c.circle(0, 28, 14);
    shape(c, ui::kPink);
    // The finger hole is painted white, not cut out, so it stays white on a coloured background.
    c.circle(0, 28, 6);
    c.fill(ui::kWhite);
    c.restore();
  }
  c.circle(0, 4, 4);
  c.fill(ui::kInk);
}

void comb(Canvas& c) {
  c.roundRect(-44, -30, 88, 22, 8);
  shape(c, ui::kTeal);
  // Teeth are 5 wide and 10 apart. They start at -10, inside the bar that ends at -8, so the two
  // join without a gap.
  for (int i = 0; i < 9; ++i) {
    c.rect(-40 + i * 10, -10, 5, 38);
    shape(c, ui::kTeal);
  }
}

void dryer(Canvas& c) {
  c.roundRect(-40, -30, 70, 40, 18);
  shape(c, ui::kPurple);
  c.rect(30, -24, 16, 28);
  shape(c, ui::kLilac);
  c.roundRect(-22, 4, 20, 44, 6);
  shape(c, ui::kPurple);
  c.circle(-18, -10, 10);
  c.fill(ui::kWhite.withAlpha(0.6));
}

void shower(Canvas& c) {
  c.moveTo(-36, -6);
  c.curveTo(-30, -40, 30, -40, 36, -6);
  c.closePath();
  shape(c, kMetal);
  c.roundRect(-6, -48, 12, 18, 4);
  shape(c, kMetal);
  // The jets fan out as they fall: the outermost start 24 from the middle and end 32 from it.
  for (int i = -2; i <= 2; ++i) {
    c.moveTo(i * 12, 4);
    c.lineTo(i * 16, 40);
    c.stroke(ui::kSky, 5);
  }
}

// Stacks body, neck and cap, each overlapping the one before by 2. The pale label comes last, over
// the body. The polish, shampoo and spray icons share it and differ in colours.
void bottle(Canvas& c, const Colour& colour, const Colour& cap) {
  c.roundRect(-24, -16, 48, 62, 12);
  shape(c, colour);
  c.rect(-10, -32, 20, 18);
  shape(c, cap);
  c.roundRect(-14, -46, 28, 16, 5);
  shape(c, cap);
  c.roundRect(-14, 0, 28, 22, 5);
  c.fill(ui::kWhite.withAlpha(0.75));
}

// Built from the top down: the collar starts at -12 and covers the flat foot of the red stick,
// which ends at -10.
void lipstick(Canvas& c) {
  c.moveTo(-12, -10);
  c.lineTo(-12, -36);
  c.lineTo(12, -48);
  c.lineTo(12, -10);
  c.closePath();
  shape(c, Colour::hex(0xE53950));
  c.rect(-16, -12, 32, 16);
  shape(c, ui::kYellow);
  c.roundRect(-18, 4, 36, 44, 6);
  shape(c, ui::kPurple);
}

void camera(Canvas& c) {
  c.roundRect(-44, -26, 88, 60, 12);
  shape(c, Colour::hex(0x7E8CE0));
  c.rect(-18, -38, 30, 14);
  shape(c, Colour::hex(0x7E8CE0));
  c.circle(0, 4, 20);
  shape(c, ui::kWhite);
  c.circle(0, 4, 11);
  c.fill(Colour::hex(0x3F4A8A));
  c.circle(30, -14, 5);
  c.fill(ui::kYellow);
}

void plane(Canvas& c) {
  c.save();
  c.rotate(-0.5);
  c.moveTo(-46, 0);
  c.curveTo(-40, -8, 30, -10, 46, 0);
  c.curveTo(30, 10, -40, 8, -46, 0);
  c.closePath();
  shape(c, ui::kWhite);
  // The wings and tail fin are painted after the body, so their roots lie on it; the two wings
  // mirror each other across its axis.
  c.polygon({{-4, -4}, {-22, -40}, {-10, -40}, {18, -4}});
  shape(c, ui::kSky);
  c.polygon({{-4, 4}, {-22, 40}, {-10, 40}, {18, 4}});
  shape(c, ui::kSky);
  c.polygon({{-40, -2}, {-48, -20}, {-38, -20}, {-30, -2}});
  shape(c, ui::kSky);
  c.restore();
}

void house(Canvas& c) {
  c.polygon({{-40, -2}, {0, -42}, {40, -2}});
  shape(c, ui::kPink);
  // The wall starts 2 above the foot of the roof, so no background shows between them.
  c.rect(-30, -4, 60, 46);
  shape(c, ui::kCream);
  c.roundRect(-10, 14, 20, 28, 4);
  shape(c, ui::kOrange);
}

// Handle, ferrule and bristles overlap in that order, the ferrule hiding the handle's end. The
// rotation is kept between save and restore because dyedLock goes on using the canvas around this
// call.
void brush(Canvas& c, const Colour& tip) {
  c.save();
  c.rotate(0.6);
  c.roundRect(-6, -8, 12, 56, 5);
  shape(c, Colour::hex(0x9C6B4E));
  c.rect(-8, -18, 16, 12);
  shape(c, kMetal);
  c.moveTo(-10, -18);
  c.curveTo(-14, -34, -4, -50, 0, -54);
  c.curveTo(4, -50, 14, -34, 10, -18);
  c.closePath();
  shape(c, tip);
  c.restore();
}

// A wavy lock of hair, dark at its roots and dyed pink towards its tip, with
// the tinting brush beside it: the hair-colour station.
void dyedLock(Canvas& c) {
  // Only lays the path; the gradient and the outline that follow both work on it.
  const auto lock = [&c] {
    c.moveTo(-34, -46);
    c.curveTo(-52, -8, -10, 6, -26, 48);
    c.curveTo(-16, 50, -6, 46, 0, 40);
    c.curveTo(10, 4, -28, -12, -8, -46);
    c.closePath();
  };
  lock();
  c.fillVertical(Colour::hex(0x6D4C41), ui::kHotPink, -30, 34, true);
  c.stroke(ui::kInk, 4);
  // Two faint strands follow the lock's bend. The offset counts half at the ends and fully in the
  // middle: they start at x -26 and -20 and end at -18 and -12.
  for (double dx : {-4.0, 8.0}) {
    c.moveTo(-24 + dx * 0.5, -40);
    c.curveTo(-40 + dx, -6, -6 + dx, 4, -16 + dx * 0.5, 40);
    c.stroke(ui::kInk.withAlpha(0.35), 2);
  }
  c.save();
  c.translate(22, 6);
  // This scale multiplies the one set by drawIcon, so the brush is 0.8 of its size as an icon of
  // its own.
  c.scale(0.8, 0.8);
  brush(c, ui::kHotPink);
  c.restore();
}

void roller(Canvas& c) {
  c.roundRect(-40, -16, 80, 32, 16);
  shape(c, ui::kPink);
  for (int i = -3; i <= 3; ++i) {
    c.moveTo(i * 10, -14);
    c.lineTo(i * 10, 14);
    c.stroke(ui::kWhite.withAlpha(0.7), 3);
  }
}

// The right page repeats the left one with x negated. Both share the spine at x 0, where their
// outlines meet.
void book(Canvas& c) {
  c.moveTo(0, -30);
  c.curveTo(-20, -40, -40, -36, -46, -30);
  c.lineTo(-46, 34);
  c.curveTo(-40, 28, -20, 26, 0, 36);
  c.closePath();
  shape(c, ui::kCream);
  c.moveTo(0, -30);
  c.curveTo(20, -40, 40, -36, 46, -30);
  c.lineTo(46, 34);
  c.curveTo(40, 28, 20, 26, 0, 36);
  c.closePath();
  shape(c, ui::kCream);
  c.heart(-22, 0, 22);
  c.fill(ui::kPink);
  c.heart(22, 0, 22);
  c.fill(ui::kPurple);
}

// The lids' control points are at 30, but the curves reach only 22.5 from the middle. The iris of
// radius 16 therefore fits between them with white above and below.
void eye(Canvas& c, const Colour& iris) {
  c.moveTo(-44, 0);
  c.curveTo(-20, -30, 20, -30, 44, 0);
  c.curveTo(20, 30, -20, 30, -44, 0);
  c.closePath();
  shape(c, ui::kWhite);
  c.circle(0, 0, 16);
  shape(c, iris);
  c.circle(-5, -5, 5);
  c.fill(ui::kWhite);
}

void mascara(Canvas& c) {
  c.save();
  c.rotate(0.7);
  c.roundRect(-8, 0, 16, 46, 6);
  shape(c, ui::kPurple);
  c.rect(-2, -44, 4, 44);
  c.fill(ui::kInk);
  // The brush head goes over the upper end of the thin wand, whose foot meets the handle at 0.
  c.roundRect(-7, -46, 14, 22, 5);
  shape(c, Colour::hex(0x333333));
  c.restore();
}

void palette(Canvas& c, const std::array<Colour, 10>& colours) {
  c.roundRect(-44, -32, 88, 64, 14);
  shape(c, ui::kCream);
  // Six wells spread over the ten colours, first to last.
  for (int i = 0; i < 6; ++i) {
    // Three columns by i % 3 and two rows by i / 3: well 4 lies in the middle of the lower row.
    c.circle(-28 + (i % 3) * 28, -12 + (i / 3) * 26, 10);
    // Multiplying before the whole-number division spreads the picks to 0, 1, 3, 5, 7 and 9, so
    // the last well shows the last colour and the index stays within the ten.
    shape(c, colours[i * 9 / 5]);
  }
}

void tissue(Canvas& c) {
  c.roundRect(-40, -6, 80, 44, 8);
  shape(c, ui::kSky);
  // The sheet rises from the box's top edge at -6, and being painted later it covers the outline
  // there.
  c.moveTo(-22, -6);
  c.curveTo(-26, -40, 0, -30, 4, -48);
  c.curveTo(10, -30, 30, -36, 22, -6);
  c.closePath();
  shape(c, ui::kWhite);
}

// The band is stroked twice rather than filled, which keeps its middle open. Ink 16 wide under
// yellow 10 wide leaves 3 of ink on either edge.
void ring(Canvas& c) {
  c.circle(0, 10, 30);
  c.stroke(ui::kInk, 16);
  c.circle(0, 10, 30);
  c.stroke(ui::kYellow, 10);
  c.polygon({{-14, -26}, {0, -44}, {14, -26}, {0, -14}});
  shape(c, ui::kTeal);
}

void bracelet(Canvas& c) {
  c.ellipse(0, 0, 42, 26);
  c.stroke(ui::kInk, 16);
  c.ellipse(0, 0, 42, 26);
  c.stroke(ui::kYellow, 10);
  for (int i = 0; i < 6; ++i) {
    // Six beads stand 60 degrees apart in angle on the same 42 by 26 ellipse as the band: bead 1
    // is at about (21, 22.5).
    const double a = i * kPi / 3;
    c.circle(std::cos(a) * 42, std::sin(a) * 26, 7);
    shape(c, ui::kPink);
  }
}

void sticker(Canvas& c) {
  c.star(0, 0, 44, 20, 5);
  shape(c, ui::kYellow);
  c.circle(-8, -6, 5);
  c.fill(ui::kWhite);
}

void globe(Canvas& c) {
  c.circle(0, 0, 40);
  shape(c, ui::kSky);
  c.ellipse(0, 0, 16, 40);
  c.stroke(ui::kInk, 3);
  c.moveTo(-40, 0);
  c.lineTo(40, 0);
  c.stroke(ui::kInk, 3);
  // Land is painted after the grid lines so that it covers them.
  c.blob({{-20, -20}, {-4, -28}, {4, -12}, {-12, 0}, {-24, -6}});
  c.fill(ui::kMint);
  c.blob({{10, 8}, {26, 4}, {28, 20}, {14, 28}});
  c.fill(ui::kMint);
}

void facebook(Canvas& c) {
  c.roundRect(-38, -38, 76, 76, 16);
  shape(c, Colour::hex(0x4A67B3));
  c.text("f", 4, 4, 70, ui::kWhite);
}

void file(Canvas& c) {
  c.save();
  c.rotate(0.6);
  c.roundRect(-9, -46, 18, 70, 6);
  shape(c, Colour::hex(0xF5B7C8));
  for (int i = 0; i < 5; ++i) {
    // Each ridge drops 4 from left to right, and the five are 12 apart. The handle that follows
    // starts at 22, over the blade's end at 24.
    c.moveTo(-9, -38 + i * 12);
    c.lineTo(9, -34 + i * 12);
    c.stroke(ui::kInk.withAlpha(0.5), 2);
  }
  c.roundRect(-8, 22, 16, 26, 5);
  shape(c, ui::kPurple);
  c.restore();
}

void hand(Canvas& c) {
  c.roundRect(-26, -6, 52, 50, 18);
  shape(c, Colour::hex(0xFBDCC6));
  for (int i = 0; i < 4; ++i) {
    // The distance from 1.5 sets the finger lengths: it lowers the outer two by 9 and the inner
    // two by 3, so their tops are at -33, -39, -39 and -33. The nails use the same term to stay 2
    // inside their fingertips.
    c.roundRect(-26 + i * 13, -42 + std::abs(i - 1.5) * 6, 12, 46, 6);
    shape(c, Colour::hex(0xFBDCC6));
    c.roundRect(-24 + i * 13, -40 + std::abs(i - 1.5) * 6, 8, 10, 4);
    c.fill(ui::kPink);
  }
  c.roundRect(18, 4, 30, 12, 6);
  shape(c, Colour::hex(0xFBDCC6));
}

void lens(Canvas& c) {
  c.circle(0, 0, 40);
  shape(c, Colour::hex(0xBFE9FF));
  c.circle(0, 0, 22);
  shape(c, ui::kSky);
  c.circle(-10, -12, 8);
  c.fill(ui::kWhite.withAlpha(0.8));
}

void undo(Canvas& c) {
  // The arc starts at the left, at (-30, 6), and runs a little over half a turn. The arrowhead is
  // centred on x -30 and painted later, so it covers that end.
  c.arc(0, 6, 30, kPi, 2 * kPi + 0.6);
  c.stroke(ui::kOrange, 14);
  c.polygon({{-44, 4}, {-30, -18}, {-16, 4}});
  shape(c, ui::kOrange);
}

void steam(Canvas& c) {
  c.roundRect(-40, 4, 80, 40, 14);
  shape(c, ui::kPink);
  for (int i = -1; i <= 1; ++i) {
    c.moveTo(i * 22, 0);
    c.curveTo(i * 22 - 14, -14, i * 22 + 14, -26, i * 22, -44);
    c.stroke(kMetal, 7);
  }
}

void clipper(Canvas& c) {
  c.roundRect(-20, -40, 40, 80, 14);
  shape(c, ui::kOrange);
  // The square metal head covers the top 14 of the body, exactly the part with rounded corners.
  c.rect(-20, -40, 40, 14);
  shape(c, kMetal);
}

void spray(Canvas& c) {
  bottle(c, ui::kMint, ui::kPurple);
  // The drops step 6 to the right and alternate between -44 and -52, clear of the cap, whose edge
  // is at 14.
  for (int i = 0; i < 4; ++i) {
    c.circle(26 + i * 6, -44 - (i % 2) * 8, 3);
    c.fill(ui::kSky);
  }
}

void pad(Canvas& c) {
  c.roundRect(-44, -32, 88, 64, 12);
  shape(c, ui::kLilac);
  c.heart(0, 0, 34);
  c.fill(ui::kWhite);
}

void pillow(Canvas& c) {
  c.blob({{-46, -24}, {0, -30}, {46, -24}, {40, 0}, {46, 24}, {0, 30}, {-46, 24}, {-40, 0}});
  shape(c, ui::kPink);
}

void tweezer(Canvas& c) {
  // One outline makes both arms: the point (0, -30) is the notch where they part below the joined
  // top.
  c.polygon({{-6, -46}, {-16, 40}, {-8, 42}, {0, -30}, {8, 42}, {16, 40}, {6, -46}});
  shape(c, kMetal);
}

}  // namespace

// Moving before scaling keeps cx and cy in the caller's units. With size 50 the factor is 0.5, so
// a helper's point (40, -20) lands at (cx + 20, cy - 10). A new Icon value needs its own case
// here, as one without a case draws nothing.
void drawIcon(Canvas& c, Icon icon, double cx, double cy, double size) {
  c.save();
  c.translate(cx, cy);
  c.scale(size / 100, size / 100);
  switch (icon) {
    case Icon::Menu:
      c.heart(0, 2, 80);
      shape(c, ui::kPink);
      c.text("MENU", 0, -2, 18, ui::kWhite);
      break;
    case Icon::Fold:
      c.polygon({{-36, 14}, {0, -26}, {36, 14}, {20, 14}, {0, -6}, {-20, 14}});
      shape(c, ui::kPurple);
      break;
    case Icon::Scissors: scissors(c); break;
    case Icon::Dye: dyedLock(c); break;
    case Icon::Lipstick: lipstick(c); break;
    case Icon::Polish: bottle(c, Colour::hex(0xFF5C8A), Colour::hex(0x444444)); break;
    case Icon::Camera: camera(c); break;
    case Icon::Plane: plane(c); break;
    case Icon::House: house(c); break;
    case Icon::Comb: comb(c); break;
    case Icon::Dryer: dryer(c); break;
    case Icon::Shower: shower(c); break;
    case Icon::Shampoo: bottle(c, ui::kTeal, ui::kWhite); break;
    case Icon::Brush: brush(c, ui::kPink); break;
    case Icon::Roller: roller(c); break;
    case Icon::Book: book(c); break;
    case Icon::Eye: eye(c, ui::kSky); break;
    case Icon::Mascara: mascara(c); break;
    case Icon::Palette: palette(c, eyeshadowColours()); break;
    case Icon::Tissue: tissue(c); break;
    case Icon::Ring: ring(c); break;
    case Icon::Bracelet: bracelet(c); break;
    case Icon::Sticker: sticker(c); break;
    case Icon::Globe: globe(c); break;
    case Icon::Facebook: facebook(c); break;
    case Icon::Heart:
      c.heart(0, 0, 80);
      shape(c, ui::kPink);
      break;
    case Icon::Star:
      c.star(0, 0, 46, 20, 5);
      shape(c, ui::kYellow);
      break;
    case Icon::Spray: spray(c); break;
    case Icon::File: file(c); break;
    case Icon::Hand: hand(c); break;
    case Icon::Lens: lens(c); break;
    case Icon::Undo: undo(c); break;
    case Icon::Steam: steam(c); break;
    case Icon::Clipper: clipper(c); break;
    case Icon::Tweezer: tweezer(c); break;
    case Icon::Pad: pad(c); break;
    case Icon::Pillow: pillow(c); break;
  }
  c.restore();
}

}  // namespace artgen
