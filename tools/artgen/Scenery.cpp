/*
 * Paints ten full-screen travel scenes from flat shapes and vertical gradients, and supplies their
 * short names. drawDestination picks a scene function by number, and each scene paints its sky
 * first and later lays the ground over the feet of whatever should stand behind it. Nothing is
 * depth-sorted: a later shape covers an earlier one, so the order of calls is what gives depth.
 * The helpers take absolute canvas coordinates with y growing downwards and keep no state between
 * calls.
 */
#include "tools/artgen/Scenery.h"

#include <cmath>

#include "tools/artgen/Palettes.h"
#include "tools/artgen/Ui.h"

namespace artgen {
namespace {

// The scenes also use literal positions made for this size, so changing these two constants
// stretches sky and ground but does not rescale the rest.
constexpr double kW = 768;
constexpr double kH = 1366;

// Leaves everything below the horizon unpainted, so a scene must also cover that part, normally by
// calling ground with the same horizon.
void sky(Canvas& c, uint32_t top, uint32_t bottom, double horizon) {
  c.rect(0, 0, kW, horizon);
  c.fillVertical(Colour::hex(top), Colour::hex(bottom), 0, horizon);
}

void ground(Canvas& c, uint32_t top, uint32_t bottom, double horizon) {
  c.rect(0, horizon, kW, kH - horizon);
  c.fillVertical(Colour::hex(top), Colour::hex(bottom), horizon, kH);
}

// The pale halo, half as wide again as the disc, goes down first so that the solid disc stays
// clear on top of it.
void sun(Canvas& c, double x, double y, double r, uint32_t colour) {
  c.circle(x, y, r * 1.5);
  c.fill(Colour::hex(colour, 0.25));
  c.circle(x, y, r);
  c.fill(Colour::hex(colour));
}

// (x, y) is the centre of the leftmost puff, not of the cloud: at s = 1 the cloud reaches from x -
// 40 to x + 124.
void cloud(Canvas& c, double x, double y, double s) {
  for (auto [dx, dy, r] : {std::tuple{0.0, 0.0, 40.0}, {40.0, -18.0, 48.0}, {86.0, 0.0, 38.0}, {44.0, 12.0, 40.0}}) {
    c.circle(x + dx * s, y + dy * s, r * s);
    c.fill(ui::kWhite.withAlpha(0.92));
  }
}

// The trunk bends sideways by lean, negative for left, and ends at (x + lean, base - height),
// where the fronds start. The fronds have a fixed size and do not grow with height.
void palmTree(Canvas& c, double x, double base, double height, double lean) {
  c.moveTo(x, base);
  c.curveTo(x + lean * 0.3, base - height * 0.5, x + lean * 0.8, base - height * 0.8, x + lean, base - height);
  c.stroke(Colour::hex(0x8D5A3A), 26);
  for (int i = 0; i < 6; ++i) {
    // Six angles 0.55 radians apart, spread evenly about straight up. The extra 40 on each tip's y
    // makes the outer fronds droop: the first ends about 19 below the crown, the middle ones about
    // 66 above it.
    const double a = -kPi / 2 + (i - 2.5) * 0.55;
    const Point top{x + lean, base - height};
    c.moveTo(top.x, top.y);
    c.curveTo(top.x + std::cos(a) * 80, top.y + std::sin(a) * 60 - 30, top.x + std::cos(a) * 150, top.y + std::sin(a) * 80,
              top.x + std::cos(a) * 170, top.y + std::sin(a) * 110 + 40);
    c.stroke(Colour::hex(0x2E9E5B), 22);
  }
}

// The leaves are painted after the trunk and hide its upper part. The crown tops out at 1.35 times
// size above base, so size is not the full height.
void tree(Canvas& c, double x, double base, double size, uint32_t leaves) {
  c.rect(x - size * 0.08, base - size * 0.6, size * 0.16, size * 0.6);
  c.fill(Colour::hex(0x8D5A3A));
  for (auto [dx, dy, r] : {std::tuple{0.0, -0.9, 0.45}, {-0.35, -0.65, 0.35}, {0.35, -0.65, 0.35}, {0.0, -0.55, 0.38}}) {
    c.circle(x + dx * size, base + dy * size, r * size);
    c.fill(Colour::hex(leaves));
  }
}

void pine(Canvas& c, double x, double base, double size, bool snowy) {
  for (int i = 0; i < 3; ++i) {
    // Each tier sits 0.28 of size higher than the last and is narrower by 0.1 of size on either
    // side. Working upwards lets a tier overlap the tip of the one below.
    const double top = base - size * (0.45 + i * 0.28);
    c.polygon({{x, top - size * 0.3}, {x - size * (0.42 - i * 0.1), top + size * 0.2}, {x + size * (0.42 - i * 0.1), top + size * 0.2}});
    c.fill(Colour::hex(0x2F7D4F));
    if (snowy) {
      c.polygon({{x, top - size * 0.3}, {x - size * 0.12, top - size * 0.12}, {x + size * 0.12, top - size * 0.12}});
      c.fill(ui::kWhite);
    }
  }
}

void building(Canvas& c, double x, double base, double w, double h, uint32_t colour, uint32_t window) {
  c.rect(x, base - h, w, h);
  c.fill(Colour::hex(colour));
  // The loop limits keep every 18 x 24 window at least 6 clear of the right wall and of the base.
  // A 110 wide house gets three columns, at 14, 48 and 82; a 96 wide one gets two.
  for (double wy = base - h + 20; wy < base - 30; wy += 44) {
    for (double wx = x + 14; wx < x + w - 24; wx += 34) {
      c.rect(wx, wy, 18, 24);
      c.fill(Colour::hex(window));
    }
  }
}

void beach(Canvas& c) {
  sky(c, 0x6EC6FF, 0xCDEFFF, 700);
  sun(c, 620, 260, 70, 0xFFE066);
  cloud(c, 90, 230, 1.1);
  cloud(c, 420, 360, 0.8);
  // The sea covers the lowest 100 of the sky, and the sand, starting at 840, then covers the last
  // 20 of the sea, so no gap can show at either edge.
  c.rect(0, 600, kW, 260);
  c.fillVertical(Colour::hex(0x26A6D9), Colour::hex(0x1B7FB8), 600, 860);
  for (int i = 0; i < 8; ++i) {
    c.moveTo(i * 110, 660 + (i % 3) * 60);
    c.curveTo(i * 110 + 30, 640 + (i % 3) * 60, i * 110 + 60, 680 + (i % 3) * 60, i * 110 + 90, 660 + (i % 3) * 60);
    c.stroke(ui::kWhite.withAlpha(0.7), 5);
  }
  ground(c, 0xFFE0A3, 0xF0C27A, 840);
  palmTree(c, 90, 1000, 520, 60);
  palmTree(c, 700, 980, 460, -50);
}

void eiffelCity(Canvas& c) {
  sky(c, 0xFFB3C7, 0xFFE6C7, 900);
  sun(c, 180, 420, 60, 0xFFF1B3);
  // The remainder gives uneven roofs without random numbers: the heights run 200, 253, 306, 219
  // and so on, below 340. A step of 115 for a width of 110 leaves a gap of 5.
  for (int i = 0; i < 7; ++i) building(c, i * 115 - 10, 900, 110, 200 + (i * 53) % 140, 0xE8C9B0, 0xFFF3D6);
  // A lattice tower over the roofs, off to the side so that it stands clear
  // of the girls' heads.
  constexpr double x = 700, top = 300, half = 56;
  c.polygon({{x, top}, {x - half, 900}, {x - half + 24, 900}, {x, 600}, {x + half - 24, 900}, {x + half, 900}});
  c.fillThenStroke(Colour::hex(0x8A6D5A), Colour::hex(0x5E463A), 4);
  for (double y : {600.0, 760.0}) {
    // Half the tower's width at height y, by similar triangles from the tip: 28 at y = 600. The
    // bar adds 6 at each end so that it juts out past the legs.
    const double reach = half * (y - top) / (900 - top);
    c.rect(x - reach - 6, y - 8, 2 * reach + 12, 14);
    c.fill(Colour::hex(0x5E463A));
  }
  ground(c, 0xC9B8A8, 0xA89484, 900);
}

void snow(Canvas& c) {
  sky(c, 0x9FC9F0, 0xE8F4FF, 800);
  for (auto [x, h] : {std::pair{120.0, 520.0}, {420.0, 640.0}, {700.0, 480.0}}) {
    c.polygon({{x - 300, 820}, {x, 820 - h}, {x + 300, 820}});
    c.fill(Colour::hex(0x8FA5C8));
    // At 0.7 of the height a slope is 300 * 0.3 = 90 from the middle, so the cap's outer corners
    // lie exactly on the mountain's edges. The two lower points give it a ragged hem; changing the
    // 300 means changing the 90 too.
    c.polygon({{x - 90, 820 - h * 0.7}, {x, 820 - h}, {x + 90, 820 - h * 0.7}, {x + 30, 820 - h * 0.62}, {x - 30, 820 - h * 0.66}});
    c.fill(ui::kWhite);
  }
  ground(c, 0xFFFFFF, 0xDDEBFA, 800);
  for (double x : {60.0, 190.0, 600.0, 720.0}) pine(c, x, 1000 + (static_cast<int>(x) % 3) * 40, 260, true);
  // The flakes come last so that they also fall in front of the trees and the ground.
  Scatter scatter(3);
  for (int i = 0; i < 60; ++i) {
    c.circle(scatter.next(0, kW), scatter.next(0, kH), scatter.next(3, 8));
    c.fill(ui::kWhite.withAlpha(0.9));
  }
}

void desert(Canvas& c) {
  sky(c, 0xFFC36B, 0xFFE9B8, 790);
  sun(c, 600, 300, 80, 0xFFF4C2);
  for (auto [x, w] : {std::pair{200.0, 360.0}, {520.0, 260.0}}) {
    c.polygon({{x - w / 2, 800}, {x, 800 - w * 0.7}, {x + w / 2, 800}});
    c.fill(Colour::hex(0xE0A860));
    // The shaded face shares the tip and right corner with the lit one, and its inner foot at 0.1
    // of the width makes the pyramid look turned.
    c.polygon({{x, 800 - w * 0.7}, {x + w / 2, 800}, {x + w * 0.1, 800}});
    c.fill(Colour::hex(0xC08848));
  }
  ground(c, 0xF5CF8A, 0xE3B066, 790);
  for (int i = 0; i < 3; ++i) {
    c.moveTo(0, 900 + i * 120);
    c.curveTo(250, 860 + i * 120, 500, 960 + i * 120, 768, 900 + i * 120);
    c.stroke(Colour::hex(0xE8B870), 10);
  }
}

void blossom(Canvas& c) {
  sky(c, 0xBFE3FF, 0xFFF0F6, 820);
  ground(c, 0xB8E0A0, 0x8CC873, 820);
  for (auto [x, y, s] : {std::tuple{100.0, 960.0, 460.0}, {680.0, 930.0, 420.0}, {380.0, 880.0, 300.0}}) tree(c, x, y, s, 0xF8B4CF);
  Scatter scatter(5);
  for (int i = 0; i < 50; ++i) {
    c.ellipse(scatter.next(0, kW), scatter.next(200, 1300), 8, 5);
    c.fill(Colour::hex(0xF48FB1, 0.8));
  }
  // With y downwards, the angles from pi to 2 pi trace the upper half of the circle, giving an
  // arch that peaks at y = 900.
  c.arc(384, 1120, 220, kPi, 2 * kPi);
  c.stroke(Colour::hex(0xD9482F), 24);
}

void savanna(Canvas& c) {
  sky(c, 0xFF9E5E, 0xFFD98F, 820);
  // The disc's lower edge, 700 + 120, just touches the horizon at 820; the ground painted next
  // cuts off the halo below it.
  sun(c, 384, 700, 120, 0xFFE9A0);
  ground(c, 0xD8B25A, 0xB58B3A, 820);
  for (auto [x, y] : {std::pair{130.0, 860.0}, {640.0, 840.0}}) {
    c.moveTo(x, y + 180);
    c.lineTo(x, y);
    c.stroke(Colour::hex(0x5E3F28), 18);
    c.ellipse(x, y - 20, 150, 40);
    c.fill(Colour::hex(0x4F7A35));
  }
}

void funfair(Canvas& c) {
  sky(c, 0x8ED3FF, 0xE5F6FF, 860);
  const Point hub{384, 560};
  c.circle(hub.x, hub.y, 300);
  c.stroke(Colour::hex(0xF06292), 14);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    c.moveTo(hub.x, hub.y);
    c.lineTo(hub.x + std::cos(a) * 300, hub.y + std::sin(a) * 300);
    c.stroke(Colour::hex(0xF8BBD0), 6);
    // The cabin is placed by its rim point but not rotated, so it hangs upright all round the
    // wheel. The lowest one dips behind the ground, which starts level with the bottom of the rim.
    c.roundRect(hub.x + std::cos(a) * 300 - 28, hub.y + std::sin(a) * 300 - 20, 56, 46, 12);
    c.fill(Colour::hex(i % 2 ? 0xFFD54F : 0x64B5F6));
  }
  ground(c, 0x9BD77A, 0x74B857, 860);
  for (int i = 0; i < 6; ++i) {
    c.circle(60 + i * 130, 220 + (i % 2) * 60, 34);
    c.fill(Colour::hex(i % 3 == 0 ? 0xFF6F91 : i % 3 == 1 ? 0xFFD54F : 0x80DEB0));
  }
}

void nightCity(Canvas& c) {
  sky(c, 0x1A2350, 0x4A3A80, 960);
  c.circle(620, 240, 60);
  c.fill(Colour::hex(0xFFF6C8));
  Scatter scatter(8);
  // Stars go in before the houses, so none shows through a wall.
  for (int i = 0; i < 50; ++i) twinkle(c, scatter.next(0, kW), scatter.next(0, 700), scatter.next(3, 8), ui::kWhite.withAlpha(0.8));
  for (int i = 0; i < 8; ++i) building(c, i * 100 - 20, 960, 96, 300 + (i * 97) % 360, 0x2C2F5E, 0xFFE082);
  ground(c, 0x3A3A5A, 0x25253D, 960);
}

void jungle(Canvas& c) {
  sky(c, 0x9FE0C9, 0xE2F7EC, 940);
  c.rect(300, 200, 170, 760);
  c.fillVertical(Colour::hex(0xBDEBFF), Colour::hex(0x7CC8F0), 200, 960);
  c.polygon({{260, 200}, {510, 200}, {480, 260}, {290, 260}});
  c.fill(Colour::hex(0x6D8C5A));
  ground(c, 0x5FB36A, 0x3E8F4C, 940);
  // The pool is painted after the ground to cover the place where the waterfall meets it.
  c.ellipse(385, 980, 240, 50);
  c.fill(Colour::hex(0x7CC8F0));
  for (double x : {80.0, 680.0}) tree(c, x, 1000, 480, 0x3E9F55);
  palmTree(c, 200, 960, 360, 40);
}

void castle(Canvas& c) {
  sky(c, 0xC8B8FF, 0xFFE1F0, 900);
  for (int i = 0; i < 6; ++i) {
    // The radius shrinks by the stroke's width, 26, so the bands touch without gap or overlap.
    // Change both together.
    c.arc(384, 900, 520 - i * 26, kPi, 2 * kPi);
    const uint32_t rainbow[] = {0xFF6F6F, 0xFFB14F, 0xFFE36F, 0x7FD87F, 0x6FB8FF, 0xB88CFF};
    c.stroke(Colour::hex(rainbow[i], 0.75), 26);
  }
  for (auto [x, w, h] : {std::tuple{210.0, 110.0, 440.0}, {330.0, 110.0, 360.0}, {450.0, 110.0, 440.0}}) {
    c.rect(x, 900 - h, w, h);
    c.fill(Colour::hex(0xF5E6FF));
    c.polygon({{x - 10, 900 - h}, {x + w / 2, 900 - h - 120}, {x + w + 10, 900 - h}});
    c.fill(Colour::hex(0xB388FF));
  }
  c.roundRect(350, 780, 70, 120, 35);
  c.fill(Colour::hex(0x8E6AA8));
  ground(c, 0xA8E6A0, 0x80C878, 900);
}

}  // namespace

// Any number outside 1 to 9 draws the castle, so 10 needs no case of its own.
void drawDestination(Canvas& c, int destination) {
  switch (destination) {
    case 1: beach(c); break;
    case 2: eiffelCity(c); break;
    case 3: snow(c); break;
    case 4: desert(c); break;
    case 5: blossom(c); break;
    case 6: savanna(c); break;
    case 7: funfair(c); break;
    case 8: nightCity(c); break;
    case 9: jungle(c); break;
    default: castle(c); break;
  }
}

// Needs a destination of at least 1, since 0 would give index -1. Numbers above 10 wrap round, so
// 11 gives the first name. The array's length is fixed by kDestinations: raising that without
// adding a name leaves a null entry.
const char* destinationName(int destination) {
  static const char* names[kDestinations] = {"Beach", "City", "Snow", "Desert", "Blossoms",
                                             "Safari", "Funfair", "Night", "Jungle", "Castle"};
  return names[(destination - 1) % kDestinations];
}

}  // namespace artgen
