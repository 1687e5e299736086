// guide/: the pointing arrows of the guides and the swipe pointers of the cut steps.

#include "tools/artgen/Folders.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Palettes.h"
#include "tools/artgen/Ui.h"

namespace artgen {
namespace {

constexpr Colour kArrow = Colour::hex(0xFFD54F);
constexpr Colour kArrowLine = Colour::hex(0xE65100);

// The cut steps ask for a swipe across the hair: the tool of the step slides
// along a dotted path to an arrowhead, leaving a fading trail, so the picture
// reads "move along here" rather than "tap here".
constexpr int kStrokeFrames = 8;
constexpr int kStrokeWidth = 180;
constexpr int kStrokeHeight = 110;
constexpr double kStrokeY = 58;
constexpr double kStrokeFrom = 56;
constexpr double kStrokeTo = 146;

void stroke(Canvas& c, int frame, int count, const Colour& colour, Icon tool) {
  for (double x = kStrokeFrom - 26; x < kStrokeTo; x += 16) {
    c.circle(x, kStrokeY, 3.5);
    c.fill(ui::kWhite.withAlpha(0.9));
  }
  c.polygon({{kStrokeTo + 26, kStrokeY}, {kStrokeTo, kStrokeY - 16}, {kStrokeTo, kStrokeY + 16}});
  c.fillThenStroke(colour, ui::kWhite, 3);
  const double x = kStrokeFrom + (kStrokeTo - kStrokeFrom) * frame / (count - 1.0);
  c.moveTo(kStrokeFrom - 10, kStrokeY);
  c.lineTo(x, kStrokeY);
  c.stroke(colour.withAlpha(0.55), 14);
  c.circle(x, kStrokeY, 26);
  c.fillThenStroke(ui::kWhite, colour, 5);
  drawIcon(c, tool, x, kStrokeY, 36);
}

}  // namespace

void addGuideArt(Catalog& catalog) {
  AtlasEntry& arrows = catalog.atlas("guide/allarrow.png");
  // Points up: the guides turn it to where it should point.
  arrows.frame("arrow", 60, 160, [](Canvas& c) {
    c.polygon({{18, 156}, {42, 156}, {42, 60}, {56, 60}, {30, 4}, {4, 60}, {18, 60}});
    c.fillThenStroke(kArrow, kArrowLine, 4);
  });
  // The drag of a decoration from the strip to the hand: the nail guide puts
  // it at the left edge, where it rises from the strip's first item, left of
  // the caption, to point up and a little right at the fingers or, one step
  // higher, at the wrist. It is tall enough to leave the strip on the tall
  // screen too, where the strip lies lower under the hands.
  arrows.frame("curve", 150, 300, [](Canvas& c) {
    for (const auto& [colour, width] : {std::pair{kArrowLine, 26.0}, std::pair{kArrow, 18.0}}) {
      c.moveTo(125, 287);
      c.curveTo(58, 287, 32, 252, 32, 205);
      c.lineTo(32, 90);
      c.curveTo(32, 70, 34, 60, 38, 50);
      c.stroke(colour, width);
    }
    c.polygon({{52, 6}, {61, 56}, {13, 39}});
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
      .clip("cblue", kStrokeFrames, kStrokeWidth, kStrokeHeight,
            [](Canvas& c, int f, int n) { stroke(c, f, n, ui::kSky, Icon::Scissors); })
      .clip("cred", kStrokeFrames, kStrokeWidth, kStrokeHeight,
            [](Canvas& c, int f, int n) { stroke(c, f, n, Colour::hex(0xEF5350), Icon::Comb); });
}

}  // namespace artgen
