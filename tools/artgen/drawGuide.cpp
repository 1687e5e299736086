// guide/: the pointing arrows of the guides and the small cut marks.

#include "tools/artgen/Folders.h"
#include "tools/artgen/Palettes.h"
#include "tools/artgen/Ui.h"

namespace artgen {
namespace {

constexpr Colour kArrow = Colour::hex(0xFFD54F);
constexpr Colour kArrowLine = Colour::hex(0xE65100);

// A ring that swells and fades, in the guide's blue or red.
void pulse(Canvas& c, int frame, int count, const Colour& colour) {
  const double t = static_cast<double>(frame) / count;
  c.circle(55, 55, 18 + 30 * t);
  c.stroke(colour.withAlpha(1 - 0.8 * t), 8);
  c.circle(55, 55, 12);
  c.fill(colour);
}

}  // namespace

void addGuideArt(Catalog& catalog) {
  AtlasEntry& arrows = catalog.atlas("guide/allarrow.png");
  // Points up: the guides turn it to where it should point.
  arrows.frame("arrow", 60, 160, [](Canvas& c) {
    c.polygon({{18, 156}, {42, 156}, {42, 60}, {56, 60}, {30, 4}, {4, 60}, {18, 60}});
    c.fillThenStroke(kArrow, kArrowLine, 4);
  });
  arrows.frame("curve", 200, 220, [](Canvas& c) {
    c.moveTo(30, 30);
    c.curveTo(190, 40, 190, 160, 70, 170);
    c.stroke(kArrowLine, 26);
    c.moveTo(30, 30);
    c.curveTo(190, 40, 190, 160, 70, 170);
    c.stroke(kArrow, 18);
    c.polygon({{80, 140}, {30, 172}, {82, 206}});
    c.fillThenStroke(kArrow, kArrowLine, 4);
  });
  arrows.frame("rotate", 110, 110, [](Canvas& c) {
    c.arc(55, 55, 38, 0.3, 2 * kPi - 0.3);
    c.stroke(kArrowLine, 16);
    c.arc(55, 55, 38, 0.3, 2 * kPi - 0.3);
    c.stroke(kArrow, 10);
    c.polygon({{84, 32}, {104, 52}, {78, 60}});
    c.fillThenStroke(kArrow, kArrowLine, 3);
  });
  catalog.atlas("guide/smallcut.png")
      .clip("cblue", 6, 110, 110, [](Canvas& c, int f, int n) { pulse(c, f, n, ui::kSky); })
      .clip("cred", 6, 110, 110, [](Canvas& c, int f, int n) { pulse(c, f, n, Colour::hex(0xEF5350)); });
}

}  // namespace artgen
