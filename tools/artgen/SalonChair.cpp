/*
 * Draws the salon setting: a page backdrop, and atlas frames with the caped characters, the chair
 * front and the tool bar. Both capes go through one routine that takes a path function, because
 * the same outline is needed for painting the cloth and again for clipping its dots. Frame
 * drawings are stored in the atlas as callbacks and run later, when it is rendered.
 */
#include "tools/artgen/SalonChair.h"

#include "tools/artgen/Palettes.h"
#include "tools/artgen/Ui.h"

namespace artgen {
namespace {

constexpr Colour kCape = Colour::hex(0xB39DDB);
constexpr Colour kCapeDots = Colour::hex(0xFFFFFF, 0.55);
constexpr Colour kChair = Colour::hex(0xEC407A);

void capeDots(Canvas& c, double left, double top, double right, double bottom, double step) {
  for (double y = top; y < bottom; y += step) {
    // Odd rows start half a step further right, so the dots are staggered: with left 200 and step
    // 44, rows begin at x 200, 222, 200 and so on. The step must be above zero or the loops never
    // end.
    for (double x = left + (static_cast<int>((y - top) / step) % 2) * step / 2; x < right; x += step) {
      c.circle(x, y, step * 0.14);
      c.fill(kCapeDots);
    }
  }
}

// Only lays down the path; painting is left to the caller. The neck opening of 120 units comes to
// 66 on the page at scale 0.55.
void capeTopPath(Canvas& c) {
  c.moveTo(330, 640);
  c.curveTo(350, 660, 430, 660, 450, 640);
  c.curveTo(520, 700, 560, 760, 570, 1100);
  c.lineTo(210, 1100);
  c.curveTo(220, 760, 260, 700, 330, 640);
  c.closePath();
}

void capeFrontPath(Canvas& c) {
  c.moveTo(190, 0);
  c.curveTo(120, 20, 60, 90, 40, 490);
  c.lineTo(728, 490);
  c.curveTo(708, 90, 648, 20, 578, 0);
  c.closePath();
}

// Cape cloth: filled, outlined and dotted inside its outline.
void cape(Canvas& c, void (*path)(Canvas&), double left, double top, double right, double bottom, double step) {
  path(c);
  c.fillThenStroke(kCape, kCape.shade(-0.3), 3);
  c.save();
  path(c);
  // The clip trims dots at the cloth's edge, and the restore lifts it again so that later strokes,
  // such as the collar, are not cut.
  c.clip();
  capeDots(c, left, top, right, bottom, step);
  c.restore();
}

// The cape's collar and drape below the chin, in close-up units.
void capeTop(Canvas& c) {
  cape(c, capeTopPath, 200, 700, 580, 1100, 44);
  c.moveTo(330, 640);
  c.curveTo(350, 668, 430, 668, 450, 640);
  c.stroke(ui::kWhite, 10);
}

void capeFront(Canvas& c) {
  // The chair's back and arms at the sides, the cape over the shoulders.
  c.roundRect(30, 60, 708, 460, 60);
  // The chair is 708 wide and painted first, so it stays visible only where the narrower cape
  // leaves the sides free.
  c.fillThenStroke(kChair, kChair.shade(-0.35), 5);
  cape(c, capeFrontPath, 40, 30, 730, 490, 40);
}

}  // namespace

PageMap hairPageMap(Who who) { return who == Who::Tivana ? PageMap{0.55, {167.7, 139.9}} : PageMap{0.55, {167.8, 139.1}}; }


void drawSalonBackdrop(Canvas& c) {
  c.rect(0, 0, 768, 1366);
  c.fillVertical(Colour::hex(0xFCE4EC), Colour::hex(0xF3E5F5), 0, 1366);
  for (int i = 0; i < 9; ++i) {
    c.rect(i * 96, 0, 48, 1366);
    c.fill(ui::kWhite.withAlpha(0.25));
  }
  // The mirror behind the chair and shelves with bottles beside it.
  c.roundRect(134, 230, 500, 760, 250);
  c.fillThenStroke(Colour::hex(0xE1F5FE), Colour::hex(0xF8BBD0), 22);
  c.roundRect(200, 300, 90, 300, 45);
  c.fill(ui::kWhite.withAlpha(0.5));
  for (double x : {20.0, 652.0}) {
    for (double y : {360.0, 620.0}) {
      c.rect(x, y, 96, 14);
      c.fill(Colour::hex(0xBCAAA4));
      for (int b = 0; b < 3; ++b) {
        // The middle bottle is 14 shorter and starts 14 lower, so all three stand on the shelf top
        // at y.
        c.roundRect(x + 6 + b * 30, y - 60 + (b % 2) * 14, 24, 60 - (b % 2) * 14, 6);
        c.fill(Colour::hex(b == 0 ? 0xF06292 : b == 1 ? 0x4DD0E1 : 0xFFD54F));
      }
    }
  }
  c.rect(0, 1150, 768, 216);
  c.fill(Colour::hex(0xD7CCC8));
}

void addSalonChairFrames(AtlasEntry& atlas) {
  for (Who who : {Who::Tivana, Who::Zuli}) {
    const Point corner = who == Who::Tivana ? Point{285.85, 301.65} : Point{281, 305.35};
    // The callback outlives this loop, so who and corner are captured by value. The cape is drawn
    // after the head to lie over it.
    atlas.frame(who == Who::Tivana ? "tivanaCute" : "zuliCute", 193, 420, [who, corner](Canvas& c) {
      enterCloseUp(c, corner, hairPageMap(who));
      drawHead(c, who);
      capeTop(c);
    });
  }
  atlas.frame("hairFront", 768, 490, capeFront);
  atlas.frame("hairBar", 768, 130, [](Canvas& c) { toolBar(c, ui::kLightPink, ui::kPink); });
}

}  // namespace artgen
