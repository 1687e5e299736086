/*
 * Draws a numbered hair style in three layers: the extras behind the head, the free cut at the
 * style's levels, then the extras worn over it. A fixed table lists what each style adds, and
 * drawNamedStyle walks that list once before the cut and once after it. The hair shapes share
 * hairFill for their gradient and outline. Waves, curls and the braid take their length from the
 * side cut levels, while the other extras do not depend on the levels.
 */
#include "tools/artgen/HairStyles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artgen/HairModel.h"

namespace artgen {
namespace {

enum class Extra { Headband, Bow, Clip, Flower, Waves, Curls, Spikes, Ponytail, TwinTails, TopBun, DoubleBuns, Braid, SideTail };

// What each style adds to its cut. Behind-the-head extras come first.
const std::vector<Extra>& extrasOf(int style) {
  // Built on the first call and kept, so the returned reference stays valid. Within one layer the
  // row order is the paint order: in row 08 the top bun is painted over the twin tails.
  static const std::vector<std::vector<Extra>> table = {
      {Extra::Headband},                     // 01
      {Extra::TwinTails, Extra::Bow},        // 02
      {Extra::Clip, Extra::Curls},           // 03
      {Extra::Waves},                        // 04
      {Extra::Spikes},                       // 05
      {Extra::Ponytail},                     // 06
      {Extra::TopBun, Extra::Flower},        // 07
      {Extra::TwinTails, Extra::TopBun, Extra::Bow},  // 08
      {Extra::TopBun},                       // 09
      {Extra::DoubleBuns, Extra::Curls},     // 10
      {Extra::Spikes, Extra::Curls, Extra::Bow},  // 11
      {Extra::Curls},                        // 12
      {Extra::Ponytail, Extra::Waves, Extra::Flower},  // 13
      {Extra::DoubleBuns, Extra::Headband},  // 14
      {Extra::Braid, Extra::Spikes},         // 15
      {Extra::SideTail},                     // 16
      {Extra::DoubleBuns},                   // 17
      {Extra::Waves, Extra::Clip},           // 18
      {Extra::Headband, Extra::Spikes},      // 19
      {Extra::SideTail, Extra::Flower, Extra::Curls},  // 20
      {Extra::Clip, Extra::Spikes},          // 21
      {Extra::DoubleBuns, Extra::Braid, Extra::Clip},  // 22
      {Extra::Braid, Extra::Flower},         // 23
      {Extra::Ponytail, Extra::Bow},         // 24
  };

  // A number out of range takes the nearest row: 0 gives style 1 and 30 gives style 24. Only the
  // choice of extras is clamped here; levelsOfStyle receives the caller's number unchanged.
  return table[std::clamp(style, 1, 24) - 1];
}

// Decides what is painted before the cut. TopBun counts as behind although front also handles it,
// because its tie belongs over the hair.
bool behindHead(Extra extra) {
  return extra == Extra::Ponytail || extra == Extra::TwinTails || extra == Extra::TopBun ||
         extra == Extra::DoubleBuns || extra == Extra::SideTail;
}

// Accessories are tinted with the hair, so they are drawn in colours that
// stay bright and distinct under every tint.
constexpr Colour kAccessory = Colour::hex(0xD9487A);
constexpr Colour kAccessoryLight = Colour::hex(0xF7A8C4);
constexpr Colour kGem = Colour::hex(0x7FD3E8);

// Works on the path the caller has just laid; top and bottom should span that shape, so that it
// runs from light to dark over its own height.
void hairFill(Canvas& c, double top, double bottom) {
  c.fillVertical(hairColour::kLight, hairColour::kDark, top, bottom, true);
  c.stroke(hairColour::kLine, 2.5);
}

// A tail of hair hanging from (x, y), tapering to its tip, swinging by `swing`;
// above its tie the gathered hair rounds off in a small puff.
void tail(Canvas& c, double x, double y, double length, double width, double swing) {
  // The outline runs down the left edge to the tip, up the right edge and back over the puff. The
  // puff's control points lie 0.45 widths above the tie, so the curve itself peaks at about 0.34
  // widths; the gradient therefore starts at 0.35 widths.
  c.moveTo(x - width / 2, y);
  c.curveTo(x - width, y + length * 0.3, x - width * 0.4 + swing, y + length * 0.8, x + swing, y + length);
  c.curveTo(x + width * 0.5 + swing, y + length * 0.8, x + width, y + length * 0.3, x + width / 2, y);
  c.curveTo(x + width * 0.5, y - width * 0.45, x - width * 0.5, y - width * 0.45, x - width / 2, y);
  c.closePath();
  hairFill(c, y - width * 0.35, y + length);
  // The three strands start an eighth of the width left of the middle, at the middle and an eighth
  // right of it. They meet 20 above the tip, so they stay short of the outline's point.
  for (int i = 1; i <= 3; ++i) {
    c.moveTo(x - width / 4 + i * width / 8, y + 20);
    c.curveTo(x, y + length * 0.4, x + swing * 0.6, y + length * 0.7, x + swing, y + length - 20);
    c.stroke(hairColour::kLight.withAlpha(0.6), 3);
  }
}

void bun(Canvas& c, double x, double y, double r) {
  c.circle(x, y, r);
  hairFill(c, y - r, y + r);
  c.moveTo(x - r * 0.7, y - r * 0.2);
  c.curveTo(x - r * 0.3, y - r * 0.8, x + r * 0.4, y - r * 0.7, x + r * 0.6, y + r * 0.1);
  c.stroke(hairColour::kLight.withAlpha(0.7), 4);
  c.moveTo(x - r * 0.5, y + r * 0.4);
  c.curveTo(x - r * 0.1, y + r * 0.7, x + r * 0.3, y + r * 0.5, x + r * 0.5, y + r * 0.3);
  c.stroke(hairColour::kDark, 3);
}

void tie(Canvas& c, double x, double y, double width = 48) {
  c.roundRect(x - width / 2, y - 11, width, 22, 11);
  c.fillThenStroke(kAccessory, kAccessory.shade(-0.4), 2);
}

// Both loops start and end at (x, y), with side mirroring one into the other. The knot comes last
// to cover the point where they meet.
void bow(Canvas& c, double x, double y, double size) {
  for (int side : {-1, 1}) {
    c.moveTo(x, y);
    c.curveTo(x + side * size, y - size * 0.9, x + side * size * 1.3, y + size * 0.6, x, y);
    c.closePath();
    c.fillThenStroke(kAccessory, kAccessory.shade(-0.4), 3);
  }
  c.circle(x, y, size * 0.22);
  c.fillThenStroke(kAccessoryLight, kAccessory.shade(-0.4), 2);
}

// Five petals stand 72 degrees apart. Their inner edges stop 0.13 sizes from the middle (0.55 -
// 0.42), and the centre of 0.3 sizes covers the gap they leave.
void flower(Canvas& c, double x, double y, double size) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * 3.14159265 / 5;
    c.circle(x + std::cos(a) * size * 0.55, y + std::sin(a) * size * 0.55, size * 0.42);
    c.fillThenStroke(kAccessoryLight, kAccessory, 2);
  }
  c.circle(x, y, size * 0.3);
  c.fill(Colour::hex(0xFFD54F));
}

// The same curve is laid twice because each stroke needs its own path. The darker stroke of 34
// under the one of 26 leaves a rim 4 wide on both edges.
void headband(Canvas& c) {
  c.moveTo(150, 250);
  c.curveTo(200, 60, 580, 60, 630, 250);
  c.stroke(kAccessory.shade(-0.3), 34);
  c.moveTo(150, 250);
  c.curveTo(200, 60, 580, 60, 630, 250);
  c.stroke(kAccessory, 26);
  for (int i = 0; i < 5; ++i) {
    // The dots follow the arch of the band: their heights run 128, about 117, 112, about 117 and
    // 128.
    c.circle(250 + i * 70, 128 - 16 * std::sin(i * 3.14159265 / 4), 6);
    c.fill(kAccessoryLight);
  }
}

void clip(Canvas& c) {
  c.save();
  c.translate(575, 235);
  c.rotate(-0.6);
  c.roundRect(-40, -11, 80, 22, 10);
  c.fillThenStroke(kGem, kGem.shade(-0.4), 3);
  c.star(-20, 0, 10, 4, 5);
  c.fill(Colour::hex(0xFFFFFF));
  c.restore();
}

// Soft waves laid over both sides of the hair, rippling their outer edges.
void waves(Canvas& c, double rightBottom, double leftBottom) {
  // Side -1 is screen left, the character's right, which is why it takes rightBottom.
  for (int side : {-1, 1}) {
    const double bottom = side < 0 ? rightBottom : leftBottom;
    // The bumps stop 40 above the end of the side. With a bottom of 700 they sit at 380, 480 and
    // 580; with a bottom of 420 or less there are none.
    for (double y = 380; y < bottom - 40; y += 100) {
      c.ellipse(390 + side * 355, y, 40, 52);
      hairFill(c, y - 52, y + 52);
    }
    for (int k = 0; k < 3; ++k) {
      const double x0 = 390 + side * (205 + k * 48);
      c.moveTo(x0, 330);
      // Each pass adds one 60-unit bend and begins more than 30 above the bottom, so a line
      // overshoots the bottom by less than 30. With a bottom of 500 the bends start at 330, 390
      // and 450 and the line ends at 510.
      for (double y = 330; y < bottom - 30; y += 60) {
        // Bends alternate, the first towards the middle of the head and the next away from it.
        // Multiplying by side makes the two halves mirror each other.
        const double swing = ((static_cast<int>((y - 330) / 60) % 2) ? 18 : -18) * side;
        c.curveTo(x0 + swing, y + 20, x0 + swing, y + 40, x0, y + 60);
      }
      c.stroke(hairColour::kLight.withAlpha(0.75), 6);
    }
  }
}

// Round ringlets along the outer edges and the ends.
void curls(Canvas& c, double rightBottom, double leftBottom) {
  for (int side : {-1, 1}) {
    const double bottom = side < 0 ? rightBottom : leftBottom;
    for (double y = 300; y <= bottom; y += 70) {
      // The column drifts outwards by a tenth of the drop and stops at 30, which it reaches at y
      // 600: at y 440 the ringlet is 374 from the middle.
      const double x = 390 + side * (360 + std::min(30.0, (y - 300) * 0.1));
      c.circle(x, y, 48);
      hairFill(c, y - 48, y + 48);
      c.circle(x - side * 6, y - 6, 16);
      c.stroke(hairColour::kLight.withAlpha(0.7), 4);
    }
    // Three smaller ringlets cover the cut ends, 210, 270 and 330 out from the middle.
    for (int i = 0; i < 3; ++i) {
      const double x = 390 + side * (210 + i * 60);
      c.circle(x, bottom - 10, 34);
      hairFill(c, bottom - 44, bottom + 24);
    }
  }
}

// Tall pointed tufts standing up over the crown.
void spikes(Canvas& c) {
  for (int i = 0; i < 10; ++i) {
    const double x = 120 + i * 60;
    // The foot is sunk 60 below the crown top so that the tuft overlaps the hair it grows from.
    const double base = crownTopAt(x) + 60;
    // Tall, but inside the picture, which starts at close-up y -64.
    const double lift = std::min(170 + 40 * std::sin(i * 0.9), base + 56);
    // The limit on lift keeps the tip at -56 or lower on the picture, 8 inside its top edge. A
    // crown top of 40 gives base 100 and a lift of at most 156. The tip stands 15 right of the
    // middle, so the tufts lean.
    c.moveTo(x - 45, base);
    c.lineTo(x + 15, base - lift);
    c.lineTo(x + 45, base + 10);
    c.closePath();
    hairFill(c, base - lift, base + 10);
  }
}

// A thick braid hanging down outside the screen-right side of the hair.
void braid(Canvas& c, double bottom) {
  // The braid slants outwards by 6 for every 100 down, and the tie and end tuft use the same line
  // to stay attached.
  const auto along = [](double y) { return 750 + (y - 300) * 0.06; };
  // Links are 72 high but only 56 apart, so each covers the lowest 16 of the link above and no gap
  // shows.
  for (double y = 300; y < bottom; y += 56) {
    const double x = along(y);
    c.ellipse(x, y, 44, 36);
    hairFill(c, y - 36, y + 36);
    c.moveTo(x - 30, y - 10);
    c.curveTo(x - 10, y + 10, x + 10, y + 10, x + 30, y - 10);
    c.stroke(hairColour::kLine, 3);
  }
  tie(c, along(bottom), bottom + 10);
  tail(c, along(bottom), bottom + 16, 90, 60, -6);
}

// Paints an extra that the cut will partly cover. Each tie follows its tail, or the puff would
// hide it. The twin tails and double buns stand at equal distances either side of x 390, the
// middle of the head.
void behind(Canvas& c, Extra extra, const CutLevels& levels) {
  switch (extra) {
    case Extra::Ponytail:
      // Gathered high at the back of the crown and swinging out to the
      // side, its band no wider than the gathered hair.
      tail(c, 640, 110, 800, 150, 140);
      tie(c, 640, 114, 156);
      break;
    case Extra::TwinTails:
      tail(c, 130, 220, 660, 170, -130);
      tail(c, 650, 220, 660, 170, 130);
      tie(c, 130, 225);
      tie(c, 650, 225);
      break;
    case Extra::SideTail:
      tail(c, 680, 260, 720, 170, 50);
      tie(c, 690, 265);
      break;
    case Extra::TopBun:
      bun(c, 390, 52, 110);
      break;
    case Extra::DoubleBuns:
      bun(c, 165, 42, 96);
      bun(c, 615, 42, 96);
      break;
    default:
      (void)levels;
      break;
  }
}

// Called for every extra of the style, including those already painted behind; these fall through
// to default, except TopBun.
void front(Canvas& c, Extra extra, const CutLevels& levels) {
  const double rightBottom = sideTip(levels.rightCut);
  const double leftBottom = sideTip(levels.leftCut);
  switch (extra) {
    case Extra::Headband: headband(c); break;
    case Extra::Bow: bow(c, 620, 110, 120); break;
    case Extra::Clip: clip(c); break;
    case Extra::Flower: flower(c, 150, 210, 110); break;
    case Extra::Waves: waves(c, rightBottom, leftBottom); break;
    case Extra::Curls: curls(c, rightBottom, leftBottom); break;
    case Extra::Spikes: spikes(c); break;
    // The braid follows the left side's cut only between 760 and 900, so a short cut still gets a
    // long braid.
    case Extra::Braid: braid(c, std::clamp(leftBottom, 760.0, 900.0)); break;
    // The bun itself was painted before the cut; this puts its band over the cap.
    case Extra::TopBun: tie(c, 390, 80); break;
    default: break;
  }
}

}  // namespace

// The cut must come between the two loops, as it hides the roots of the tails and buns. Style 7
// paints its bun, then the cut, then the tie and flower.
void drawNamedStyle(Canvas& c, int style) {
  const CutLevels levels = levelsOfStyle(style);
  for (Extra extra : extrasOf(style)) {
    if (behindHead(extra)) behind(c, extra, levels);
  }
  drawFreeCut(c, levels);
  for (Extra extra : extrasOf(style)) front(c, extra, levels);
}

}  // namespace artgen
