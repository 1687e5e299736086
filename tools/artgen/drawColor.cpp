// assetColor/: the hair-colour page: seven dye buttons, the dye runs and the
// chair pictures it shares with the hair page.
#include <cmath>

#include "tools/artgen/Folders.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Palettes.h"
#include "tools/artgen/SalonChair.h"
#include "tools/artgen/Ui.h"

namespace artgen {
namespace {

// What the seven tint rows make of the base brown, for the buttons and runs.
const Colour kDyes[7] = {Colour::hex(0x8E5B3A), Colour::hex(0xFFCB7A), Colour::hex(0xEE1F3A), Colour::hex(0xA7261A),
                         Colour::hex(0x2E1000), Colour::hex(0xF06A00), Colour::hex(0xA24AC0)};

void dyeButton(Canvas& c, int dye, bool pressed) {
  glossyBox(c, 4, 4, 70, 102, 20, ui::kCream, pressed);
  const double y = pressed ? 6 : 0;
  c.roundRect(20, 34 + y, 38, 54, 10);
  c.fillThenStroke(kDyes[dye], ui::kInk, 3);
  c.rect(30, 20 + y, 18, 16);
  c.fillThenStroke(ui::kWhite, ui::kInk, 3);
  c.heart(39, 58 + y, 18);
  c.fill(ui::kWhite.withAlpha(0.8));
}

// Dye poured from a bottle and combed through a lock, the lock taking the colour.
void dyeRun(Canvas& c, int dye, int frame, int count) {
  const double t = static_cast<double>(frame) / (count - 1);
  c.save();
  c.translate(100, 30);
  c.rotate(-0.8 + 0.8 * std::min(1.0, t * 3));
  c.roundRect(-24, -20, 48, 70, 12);
  c.fillThenStroke(kDyes[dye], ui::kInk, 3);
  c.restore();
  const double flow = std::min(1.0, t * 1.5);
  c.moveTo(100, 90);
  c.curveTo(96, 140, 104, 200, 100, 90 + 200 * flow);
  c.stroke(kDyes[dye].withAlpha(0.9), 14);
  for (int i = 0; i < 4; ++i) {
    const double phase = std::fmod(t * 3 + i * 0.25, 1.0);
    c.circle(70 + i * 20, 100 + phase * 190, 6);
    c.fill(kDyes[dye].withAlpha(1 - phase));
  }
}

}  // namespace

void addColorArt(Catalog& catalog) {
  AtlasEntry& tools = catalog.atlas("assetColor/colorTool.png");
  for (int n = 1; n <= 7; ++n) {
    tools.button("colorBtn" + std::to_string(n), 78, 110, [n](Canvas& c, bool pressed) { dyeButton(c, n - 1, pressed); });
  }
  for (int n = 1; n <= 7; ++n) {
    tools.clip("diy" + std::to_string(n) + "Ani", 24, 200, 300, [n](Canvas& c, int f, int count) { dyeRun(c, n - 1, f, count); });
  }
  AtlasEntry& page = catalog.atlas("assetColor/colorAsset.png");
  addSalonChairFrames(page);
  page.frame("selectit", 70, 70, [](Canvas& c) { drawPointer(c, 0); });
}

}  // namespace artgen
