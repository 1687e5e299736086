// assetHair/: the hair page: salon backdrop, chair and tools, wash and cut
// animations, wet and brushed hair, the style book and the live cut pieces.
#include <algorithm>
#include <cmath>

#include "game/layout/StyleBookPlaces.h"
#include "tools/artgen/Folders.h"
#include "tools/artgen/HairModel.h"
#include "tools/artgen/HairPieces.h"
#include "tools/artgen/HairStyles.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Palettes.h"
#include "tools/artgen/SalonChair.h"
#include "tools/artgen/Ui.h"

namespace artgen {
namespace {

constexpr Colour kGreyed = Colour::hex(0xC8C0CC);
// Hair shared by both characters is drawn for the page's middle.
constexpr PageMap kHairPage{0.55, {167.7, 139.5}};
// The wet-hair atlases are built at 0.8 and shown at 1.25: one picture pixel
// covers 1.5625 page units.
constexpr double kWetPixelsPerPageUnit = 0.64;

// Runs from 0 on the first frame to exactly 1 on the last: five frames give 0, 0.25, 0.5, 0.75 and
// 1. A one-frame clip counts as finished, which also avoids dividing by zero.
double progress(int frame, int count) { return count > 1 ? static_cast<double>(frame) / (count - 1) : 1; }

// Wash tools carry their icon; a pressed one sinks.
DrawButton toolButton(Icon icon, const Colour& colour) {
  return [icon, colour](Canvas& c, bool pressed) {
    glossyBox(c, 6, 4, c.width() - 12, c.height() - 8, 26, colour, pressed);
    // The icon moves 5 down when pressed, to stay with the face of the box as it sinks.
    drawIcon(c, icon, c.width() / 2.0, c.height() / 2.0 + (pressed ? 2 : -3), std::min(c.width(), c.height()) * 0.62);
  };
}

// Cut tools: the pressed copy is greyed, and reads as locked.
DrawButton cutToolButton(Icon icon, const Colour& colour) {
  return [icon, colour](Canvas& c, bool locked) {
    // The face is measured from the bottom of the frame, so buttons of different heights line up
    // there. The 144-high book button has its face start at 29, a 115-high one at 0.
    const double top = c.height() - 115;
    glossyBox(c, 6, top + 4, c.width() - 12, 107, 26, locked ? kGreyed : colour, locked);
    drawIcon(c, icon, c.width() / 2.0, top + 56, 70);
    if (locked) {
      c.roundRect(c.width() / 2.0 - 14, top + 40, 28, 24, 5);
      c.fill(Colour::hex(0x6D6170));
    }
  };
}

// Adds the three layers of a bar under the same names to the given atlas; the wash and the cut
// atlas each get their own set. The moving part is smaller than its background, and the frame is
// larger than both.
void progressBar(AtlasEntry& atlas) {
  atlas.frame("barBG", 640, 55, [](Canvas& c) {
    c.roundRect(2, 2, 636, 51, 25);
    c.fill(Colour::hex(0x6A4A7A, 0.8));
  });
  atlas.frame("barTween", 620, 48, [](Canvas& c) {
    c.roundRect(0, 0, 620, 48, 24);
    c.fillVertical(Colour::hex(0x9CF0C8), Colour::hex(0x2EB872), 0, 48);
  });
  atlas.frame("barFrame", 656, 84, [](Canvas& c) {
    c.roundRect(6, 6, 644, 72, 36);
    c.stroke(ui::kWhite, 10);
    // The narrower pink stroke runs along the middle of the white one, leaving 3 of white on
    // either side.
    c.roundRect(6, 6, 644, 72, 36);
    c.stroke(ui::kPink, 4);
  });
}

// `variant` must be 0..3, as it indexes the radius table; theBubble1..4 pass n - 1. Variants 0 and
// 2 get a second small bubble.
void bubbles(Canvas& c, int variant) {
  const double r[] = {30, 22, 16, 26};
  c.circle(40, 40, r[variant]);
  c.fillRadial(ui::kWhite, Colour::hex(0xD6F3FF, 0.8), 32, 32, r[variant]);
  c.circle(40, 40, r[variant]);
  c.stroke(Colour::hex(0x9FD8F0), 2);
  if (variant % 2 == 0) {
    c.circle(18, 62, 10);
    c.fill(ui::kWhite.withAlpha(0.9));
  }
  c.circle(32, 30, r[variant] * 0.25);
  c.fill(ui::kWhite);
}

// A blob of foam over the crown, growing with t.
void foamCap(Canvas& c, double t) {
  // The clamp matters at the start, where shampoo passes a negative t. Even at 0 the cap has 0.4
  // of its full spread, so some foam shows from the first frame.
  const double grow = std::clamp(t, 0.0, 1.0);
  for (int i = 0; i < 14; ++i) {
    // Fourteen blobs are spread evenly from pi to 2 pi, which with y pointing down is the upper
    // half of an ellipse. Their radii repeat in threes to make the edge uneven: 31.3, 36.7 and 42
    // when fully grown.
    const double a = kPi + i * kPi / 13;
    const double x = 167 + std::cos(a) * 150 * (0.4 + 0.6 * grow);
    const double y = 170 + std::sin(a) * 110 * (0.4 + 0.6 * grow);
    c.circle(x, y, 26 + 16 * grow * ((i % 3) + 1) / 3);
    c.fill(ui::kWhite);
    c.circle(x, y, 26 + 16 * grow * ((i % 3) + 1) / 3);
    c.stroke(Colour::hex(0xBFE6F7), 2);
  }
}

// The shampoo squirt from a bottle, then the foam cap; five frames share each
// drawing so that the 50 frames fit one picture.
void shampoo(Canvas& c, int frame, int count) {
  // The division of the count rounds up, so a last, shorter group still has its own drawing. With
  // 50 frames there are 10 drawings and t goes in ninths. The bottle shows while t < 0.3, which is
  // drawings 0 to 2, or frames 0 to 14.
  const int drawing = frame / 5;
  const int drawings = (count + 4) / 5;
  const double t = progress(drawing, drawings);
  if (t < 0.3) {
    drawIcon(c, Icon::Shampoo, 290, 40, 70);
    c.moveTo(270, 60);
    c.curveTo(240, 90, 200, 120 + t * 100, 170, 140 + t * 100);
    c.stroke(Colour::hex(0x9FE7F5), 12);
  }
  foamCap(c, (t - 0.1) / 0.9);
}

// All parts hang from `bottom`, so moving that one value moves the whole shower. The lowest edge
// is at bottom - 44; at -100 everything is above the frame.
void showerHead(Canvas& c, double bottom) {
  c.rect(150, bottom - 700, 20, 560);
  c.fill(Colour::hex(0xB0BEC5));
  c.moveTo(60, bottom - 60);
  c.curveTo(70, bottom - 170, 250, bottom - 170, 260, bottom - 60);
  c.closePath();
  c.fillThenStroke(Colour::hex(0xCFD8DC), Colour::hex(0x78909C), 5);
  c.rect(60, bottom - 64, 200, 20);
  c.fill(Colour::hex(0x90A4AE));
}

void water(Canvas& c, int frame, int count) {
  // The same seed is used anew on every frame, so each drop keeps its column and start height and
  // only the frame term moves it. A generator kept across frames would make the drops jump about.
  Scatter scatter(40);
  for (int i = 0; i < 40; ++i) {
    const double x = scatter.next(40, 454);
    // The fall over `count` frames is the full 570 and wraps there, so the clip loops without a
    // jump. Six frames move each drop by 95 at a time.
    const double y0 = std::fmod(scatter.next(0, 570) + frame * 570.0 / count, 570.0);
    c.moveTo(x, y0);
    // Streaks lean outwards by a twentieth of their distance from x = 247, the middle of the
    // 494-wide frame.
    c.lineTo(x + (x - 247) * 0.05, y0 + 40);
    c.stroke(Colour::hex(0x81D4FA, 0.8), 5);
  }
}

// Hair dripping wet, or blown by the dryer from one side as frames go by.
void wetHair(Canvas& c, bool longHair, bool fromLeft, int frame, int count) {
  const double t = progress(frame, count);
  // Frame 0 is the still, dripping picture. The later frames swing twice, and the added 0.08 keeps
  // the sway between 0 and 0.16, so the hair is never blown back towards the dryer.
  const double sway = frame == 0 ? 0 : std::sin(t * 2 * kPi * 2) * 0.08 + 0.08;
  c.save();
  enterCloseUp(c, {0, 0}, kHairPage);
  c.translate(390, 0);
  c.scale(1, 1);
  cairo_matrix_t shear;
  // Shifts each point sideways by sway times its y in close-up units: the top stays put and the
  // ends move most. At y = 500 a sway of 0.16 moves the hair by 80, to the right when blown from
  // the left.
  cairo_matrix_init(&shear, 1, 0, (fromLeft ? 1 : -1) * sway, 1, 0, 0);
  cairo_transform(c.raw(), &shear);
  c.translate(-390, 0);
  CutLevels levels;
  if (!longHair) levels.leftCut = levels.rightCut = 4;
  drawFreeCut(c, levels);
  c.restore();
  // The darkening comes before the drops so that they keep their bright blue.
  c.paintOver(Colour::hex(0x2A2440, 0.35));
  if (frame == 0) {
    Scatter scatter(longHair ? 51 : 52);
    for (int i = 0; i < 12; ++i) {
      const double x = scatter.next(120, 640);
      // The drops are placed in page units, after the restore. Short hair has a lower limit of 500
      // instead of 700, to keep them from hanging below it.
      const double y = scatter.next(250, longHair ? 700 : 500);
      c.ellipse(x, y, 5, 8);
      c.fill(Colour::hex(0x81D4FA, 0.9));
    }
  }
}

// A part of the hair as the player sees it: the top, or the side on the
// screen's left (the character's right) or right.
enum class HairPart { Top, ScreenLeft, ScreenRight };

// Dry hair fresh from the dryer: the part's own pieces of the cut, with frizz
// over them that each brushing frame smooths (none on the last frame). The
// frizz lands on the hair only, never on the face.
void brushedHair(Canvas& c, HairPart part, bool longHair, double messiness) {
  c.save();
  enterCloseUp(c, {0, 0}, kHairPage);
  const int firstSidePiece = longHair ? 1 : 4;
  // The character's right side is drawn on the screen's left; the top shows
  // the upper ends of both sides under the fringe and the cap.
  for (Side side : {Side::Right, Side::Left}) {
    const bool own = part == HairPart::Top || (part == HairPart::ScreenLeft) == (side == Side::Right);
    if (!own) continue;
    for (int piece = firstSidePiece; piece <= 6; ++piece) drawSidePiece(c, side, piece, 0);
  }
  if (part == HairPart::Top) {
    for (int piece = 1; piece <= 5; ++piece) drawFringePiece(c, piece, 0);
    drawCap(c);
  }
  c.restore();
  if (messiness <= 0) return;
  c.save();
  cairo_set_operator(c.raw(), CAIRO_OPERATOR_ATOP);
  Scatter scatter(longHair ? 61 : 62);
  for (int i = 0; i < 90; ++i) {
    const double x = scatter.next(170, 595);
    const double y = scatter.next(135, longHair ? 700 : 500);
    c.moveTo(x, y);
    for (int k = 1; k <= 4; ++k) c.lineTo(x + (k % 2 ? 1 : -1) * 10 * messiness, y + k * 11);
    c.stroke(hairColour::kLight.withAlpha(0.9), 3.5);
  }
  c.restore();
}

void addWetAtlas(Catalog& catalog, bool longHair) {
  AtlasEntry& wet = catalog.atlas(longHair ? "assetHair/hairWetAndDry2.png" : "assetHair/hairWetAndDryS2.png");
  // The cut stage's live hair that follows is drawn in colour "02", so the
  // washed hair is too: the hair keeps its colour when the cover lifts.
  wet.tint = hairColour::tint(2);
  // Frames hold picture pixels: each is drawn in page units shrunk by 0.64.
  const auto inPage = [](Point corner, auto draw) {
    return [corner, draw](Canvas& c, int frame, int count) {
      c.scale(kWetPixelsPerPageUnit, kWetPixelsPerPageUnit);
      c.translate(-corner.x, -corner.y);
      draw(c, frame, count);
    };
  };
  wet.clip("hairWetA", 12, 256, longHair ? 378 : 237,
           inPage({197.5, 150.5}, [longHair](Canvas& c, int f, int n) { wetHair(c, longHair, true, f, n); }));
  wet.clip("hairWetB", 12, 316, longHair ? 378 : 237,
           inPage({103, 150.5}, [longHair](Canvas& c, int f, int n) { wetHair(c, longHair, false, f, n); }));
  const auto brushed = [longHair](HairPart part) {
    return [longHair, part](Canvas& c, int f, int n) { brushedHair(c, part, longHair, 1 - progress(f, n)); };
  };
  wet.clip("weeHairU", 4, 208, 128, inPage({219.5, 131.5}, brushed(HairPart::Top)));
  wet.clip("weeHairR", 3, 123, longHair ? 305 : 176, inPage({168.5, 245.5}, brushed(HairPart::ScreenLeft)));
  wet.clip("weeHairL", 3, 125, longHair ? 285 : 157, inPage({399, 275.5}, brushed(HairPart::ScreenRight)));
}

void addWashTools(Catalog& catalog) {
  AtlasEntry& wash = catalog.atlas("assetHair/hairToolAni1.png");
  progressBar(wash);
  for (int n = 1; n <= 4; ++n) {
    wash.frame("theBubble" + std::to_string(n), 80, 80, [n](Canvas& c) { bubbles(c, n - 1); });
  }
  wash.frame("dryer", 200, 180, [](Canvas& c) {
    // Held at (120, 135) with the nozzle pointing left.
    c.roundRect(20, 30, 150, 80, 36);
    c.fillThenStroke(ui::kPurple, ui::kInk, 4);
    c.rect(0, 45, 26, 50);
    c.fillThenStroke(ui::kLilac, ui::kInk, 4);
    c.roundRect(102, 90, 36, 88, 12);
    c.fillThenStroke(ui::kPurple, ui::kInk, 4);
    c.circle(130, 70, 22);
    c.fill(ui::kWhite.withAlpha(0.5));
  });
  wash.frame("theComb", 100, 200, [](Canvas& c) {
    c.roundRect(38, 100, 24, 96, 10);
    c.fillThenStroke(ui::kPink, ui::kInk, 3);
    c.ellipse(50, 56, 44, 54);
    c.fillThenStroke(ui::kLightPink, ui::kInk, 3);
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 4; ++j) {
        c.circle(26 + j * 16, 26 + i * 14, 3.5);
        c.fill(ui::kInk);
      }
    }
  });
  wash.clip("shampooAni", 50, 334, 300, shampoo);
  wash.clip("showerAni", 6, 494, 570, water);
  // The shower comes down from -100, out of sight, to 684. The back clip runs the same way in
  // reverse and leaves its last frame empty.
  wash.clip("blueHairAni", 12, 320, 700, [](Canvas& c, int f, int n) { showerHead(c, -100 + 784 * progress(f, n)); });
  wash.clip("blueBackHairAni", 12, 320, 700, [](Canvas& c, int f, int n) {
    if (f < n - 1) showerHead(c, 684 - 784 * progress(f, n));
  });
}

void roller(Canvas& c, int frame, int count) {
  const double t = progress(frame, count);
  c.save();
  // The roller slides from x = 10 to the frame's middle at 40 while making one full turn, so it
  // ends level.
  c.translate(40 - 30 * (1 - t), 32);
  c.rotate(t * 2 * kPi);
  c.roundRect(-34, -16, 68, 32, 16);
  c.fillThenStroke(ui::kPink, ui::kInk, 3);
  for (int i = -2; i <= 2; ++i) {
    c.moveTo(i * 12, -14);
    c.lineTo(i * 12, 14);
    c.stroke(ui::kWhite.withAlpha(0.7), 3);
  }
  c.restore();
}

void fallingLock(Canvas& c, int frame, int count) {
  const double t = progress(frame, count);
  c.save();
  // The middle of the lock falls from 40 to 160. As it reaches about 30 either way, it stays
  // inside the 200-high frame.
  c.translate(20, 40 + 120 * t);
  c.rotate(0.6 * t);
  c.moveTo(-6, -30);
  c.curveTo(8, -10, -8, 10, 4, 30);
  c.curveTo(10, 10, 14, -10, 6, -30);
  c.closePath();
  c.fill(hairColour::kBase.withAlpha(1 - 0.5 * t));
  c.restore();
}

void steamClouds(Canvas& c, int frame, int count) {
  for (int i = 0; i < 6; ++i) {
    // Dividing by `count` and not count - 1 lets the clip loop without showing the same picture
    // twice. Puffs i and i + 3 share a column but are half a cycle apart, so one rises while the
    // other fades.
    const double phase = std::fmod(i / 6.0 + static_cast<double>(frame) / count, 1.0);
    const double x = 60 + (i % 3) * 120;
    const double y = 360 - phase * 300;
    c.circle(x, y, 30 + 20 * phase);
    c.fill(ui::kWhite.withAlpha(0.8 * (1 - phase)));
  }
}

// `rim` is the lower edge of the hood, and all parts move with it. The bar reaches 4 below it, to
// 936 when the hood is fully down in its 960-high frame.
void steamHood(Canvas& c, double rim) {
  c.rect(170, rim - 960, 20, 560);
  c.fill(Colour::hex(0xB0BEC5));
  c.moveTo(10, rim);
  c.curveTo(0, rim - 420, 360, rim - 420, 350, rim);
  c.closePath();
  c.fillThenStroke(Colour::hex(0xF48FB1), Colour::hex(0xAD1457), 6);
  c.rect(10, rim - 20, 340, 24);
  c.fill(Colour::hex(0xF8BBD0));
}

void addCutTools(Catalog& catalog) {
  AtlasEntry& cut = catalog.atlas("assetHair/hairToolAni2.png");
  progressBar(cut);
  // Draws nothing, which leaves one small transparent frame.
  cut.clip("mcBlank", 1, 4, 4, [](Canvas&, int, int) {});
  cut.clip("hairRoll", 8, 80, 64, roller);
  cut.clip("hairDown", 9, 40, 200, fallingLock);
  cut.clip("smokeAni", 8, 360, 400, steamClouds);
  cut.clip("pinkHairAni", 12, 360, 960, [](Canvas& c, int f, int n) { steamHood(c, 932 * progress(f, n)); });
  cut.clip("pinkBackHairAni", 12, 360, 960, [](Canvas& c, int f, int n) {
    // The last frame is skipped because a rim at 0 would still leave the bottom 4 of the bar in
    // view.
    if (f < n - 1) steamHood(c, 932 * (1 - progress(f, n)));
  });
}

// A style shown small: the face with the style's hair, fitted to the frame.
void styleThumbnail(Canvas& c, int style) {
  // The offset brings close-up point (390, 520) to the middle of the frame. For a 209 x 280 frame
  // the scale is 0.209 and the offset about (23, 31.3).
  const double scale = c.width() / 1000.0;
  c.save();
  enterCloseUp(c, {0, 0}, {scale, {c.width() / 2.0 - 390 * scale, c.height() / 2.0 - 520 * scale}});
  // The bust goes first so that the hair lies over the face. Odd styles are shown on Tivana, even
  // ones on Zuli.
  drawBust(c, style % 2 ? Who::Tivana : Who::Zuli);
  drawNamedStyle(c, style);
  c.restore();
}

// Where the book shows recipe number `number` (0..5) of its upper (0) or lower (1) style, in
// the book picture's own units.
Point bookNumberAt(int style, int number) {
  using namespace game::layout;
  const Point p = kNumberPoints[number];
  return {p.x + kNumberNudge.x - kBookAt.x, p.y + style * kLowerNumberDrop + kNumberNudge.y - kBookAt.y};
}

// The row's name with an arrowhead toward its side, so that the arrow alone
// tells a player who does not read the word.
void sideLabel(Canvas& c, HairPart side, double cx, double cy, double size, const Colour& colour) {
  const char* words[] = {"Top", "Left", "Right"};
  const int index = static_cast<int>(side);
  c.text(words[index], cx, cy, size, colour);
  const double half = size * 0.4;
  const double reach = size * (side == HairPart::ScreenRight ? 1.6 : 1.4);
  if (side == HairPart::Top) {
    c.polygon({{cx + reach, cy - half}, {cx + reach - half, cy + half * 0.6}, {cx + reach + half, cy + half * 0.6}});
  } else {
    const double direction = side == HairPart::ScreenLeft ? -1 : 1;
    const double tip = cx + direction * (reach + half);
    c.polygon({{tip, cy}, {tip - direction * half * 1.4, cy - half}, {tip - direction * half * 1.4, cy + half}});
  }
  c.fill(colour);
}

void numberBox(Canvas& c, double x, double y, Icon icon) {
  // Leaves 6 at the sides of and below a 46 x 34 number whose corner is (x, y), and 30 above it
  // for the icon.
  c.roundRect(x - 6, y - 30, 58, 70, 10);
  c.fillThenStroke(ui::kWhite, ui::kPink, 3);
  drawIcon(c, icon, x + 23, y - 14, 26);
}

// The book hangs 750 above its place when up, so it must end within 817.5
// of its top to leave the screen clear.
void styleBook(Canvas& c) {
  c.roundRect(6, 60, 680, 740, 40);
  c.fillThenStroke(ui::kPink, ui::kHotPink.shade(-0.3), 6);
  c.roundRect(26, 80, 640, 700, 30);
  c.fill(ui::kCream);
  c.moveTo(346, 90);
  c.lineTo(346, 770);
  c.stroke(ui::kPink.withAlpha(0.4), 4);
  title(c, "Style book", 346, 98, 28, ui::kHotPink);  // above the upper style, which starts at 123
  for (int i = 0; i < 12; ++i) {
    const Point p = bookNumberAt(i / 6, i % 6);
    numberBox(c, p.x, p.y, i % 2 == 0 ? Icon::Scissors : Icon::Comb);
  }
  // Each style's rows are named by the side of the screen they cut, as the
  // cut guide names them: the character's right side first, which the
  // player sees on the screen's left.
  for (int style = 0; style < 2; ++style) {
    const auto at = [style](int number) { return bookNumberAt(style, number); };
    for (int row = 0; row < 2; ++row) {
      const Point box = at(2 * row);
      sideLabel(c, row == 0 ? HairPart::ScreenLeft : HairPart::ScreenRight, 64, box.y + 5, 18, ui::kInk);
    }
    sideLabel(c, HairPart::Top, at(4).x + 52, at(4).y - 44, 18, ui::kInk);
  }
}

void recipeCard(Canvas& c) {
  c.roundRect(3, 3, 134, 334, 18);
  c.fillThenStroke(ui::kCream, ui::kPurple, 5);
  // The rows follow the record: top, then the screen-left side (the
  // character's right), then the screen-right side.
  const HairPart rows[] = {HairPart::Top, HairPart::ScreenLeft, HairPart::ScreenRight};
  for (int r = 0; r < 3; ++r) {
    const double top = 24 + r * 112.8;
    sideLabel(c, rows[r], 70, top - 9, 16, ui::kPurple);
    for (int col = 0; col < 2; ++col) {
      c.roundRect(1 + col * 62, top, 64, 73, 10);
      c.fillThenStroke(ui::kWhite, ui::kPink, 3);
      drawIcon(c, col == 0 ? Icon::Scissors : Icon::Comb, 33 + col * 62, top + 16, 22);
    }
  }
}

void addStyleBook(Catalog& catalog) {
  AtlasEntry& book = catalog.atlas("assetHair/hairFashion.png");
  book.frame("guideFashion", 140, 340, recipeCard);
  for (bool pressed : {false, true}) {
    book.frame(pressed ? "btnHair2" : "btnHair1", game::layout::kStyleButtonWidth, game::layout::kStyleButtonHeight,
               [pressed](Canvas& c) {
                 c.roundRect(4, 4, c.width() - 8, c.height() - 8, 20);
                 c.fillThenStroke(pressed ? ui::kLightPink : ui::kWhite, pressed ? ui::kHotPink : ui::kPink,
                                  pressed ? 8 : 5);
               });
  }
  book.clip("fashion", 24, 209, 280, [](Canvas& c, int f, int) { styleThumbnail(c, f + 1); });
  book.clip("number", 6, 46, 34, [](Canvas& c, int f, int) { title(c, std::to_string(f), 23, 17, 30, ui::kHotPink); });
}

}  // namespace

void addHairArt(Catalog& catalog) {
  catalog.picture("assetHair/hairBG.png", 768, 1366, drawSalonBackdrop);

  AtlasEntry& page = catalog.atlas("assetHair/hairAsset.png");
  addSalonChairFrames(page);
  const Icon washIcons[4] = {Icon::Shower, Icon::Shampoo, Icon::Dryer, Icon::Brush};
  const Colour washColours[4] = {ui::kSky, ui::kMint, ui::kLilac, ui::kLightPink};
  for (int n = 1; n <= 4; ++n) {
    page.button("washHairTool" + std::to_string(n), 142, 115, toolButton(washIcons[n - 1], washColours[n - 1]));
  }
  const Icon cutIcons[6] = {Icon::Book, Icon::Scissors, Icon::Comb, Icon::Clipper, Icon::Roller, Icon::Steam};
  for (int n = 1; n <= 6; ++n) {
    page.button("cutHairTool" + std::to_string(n), 128, n == 1 ? 144 : 115, cutToolButton(cutIcons[n - 1], ui::kYellow));
  }
  page.clip("selectit", 2, 70, 70, [](Canvas& c, int f, int) { drawPointer(c, f * 6.0); });
  page.frame("fashionBook", 692, 812, styleBook);
  page.frame("butclose1", 70, 70, [](Canvas& c) { glossyCircle(c, 35, 33, 30, ui::kPink, false); c.text("X", 35, 31, 30, ui::kWhite); });
  page.frame("butclose2", 70, 70, [](Canvas& c) { glossyCircle(c, 35, 33, 30, ui::kPink, true); c.text("X", 35, 35, 30, ui::kWhite); });
  for (int side = 0; side < 2; ++side) {
    for (bool pressed : {false, true}) {
      const std::string name = std::string("theArrow") + (side == 0 ? "L" : "R") + (pressed ? "2" : "1");
      page.frame(name, 66, 90, [side, pressed](Canvas& c) {
        glossyBox(c, 3, 3, 60, 84, 22, ui::kLilac, pressed);
        const double y = pressed ? 48 : 43;
        if (side == 0) c.polygon({{16, y}, {46, y - 24}, {46, y + 24}});
        else c.polygon({{50, y}, {20, y - 24}, {20, y + 24}});
        c.fillThenStroke(ui::kWhite, ui::kPurple, 3);
      });
    }
  }

  addWetAtlas(catalog, true);
  addWetAtlas(catalog, false);
  addWashTools(catalog);
  addCutTools(catalog);
  addStyleBook(catalog);
  // The live pieces are never tinted by the game, yet every live cut is kept
  // with colour "02": they are drawn in that colour already.
  AtlasEntry& liveHead = catalog.atlas("assetHair/bigHair1.png");
  AtlasEntry& liveSides = catalog.atlas("assetHair/bigHair2.png");
  liveHead.tint = liveSides.tint = hairColour::tint(2);
  addCutHairPieces(liveHead, liveSides, game::layout::kLiveCutPieces, kLiveCutHeights);
}

}  // namespace artgen
