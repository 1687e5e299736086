// assetMakeup/: the makeup page: vanity backdrop, close-up bodies and tops,
// tool bar and item strips, applicators and clean-up buttons.
#include <array>

#include "game/layout/CloseUpFigure.h"
#include "tools/artgen/Character.h"
#include "tools/artgen/Folders.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Palettes.h"
#include "tools/artgen/Ui.h"

namespace artgen {
namespace {

void vanityBackdrop(Canvas& c) {
  c.rect(0, 0, 768, 1366);
  c.fillVertical(Colour::hex(0xFFE9F2), Colour::hex(0xEBDDF8), 0, 1366);
  // Hearts are laid out like bricks: the row number y / 80 decides the start, so row 0 begins at x
  // 0, row 1 at 40 and row 2 at 0 again.
  for (int y = 0; y < 1366; y += 80) {
    for (int x = (y / 80) % 2 * 40; x < 768; x += 80) {
      c.heart(x, y, 16);
      c.fill(ui::kWhite.withAlpha(0.45));
    }
  }
  // A vanity mirror framed with bulbs.
  c.roundRect(60, 200, 648, 900, 60);
  c.fillThenStroke(Colour::hex(0xE3F4FD), Colour::hex(0xF8BBD0), 26);
  // The bulbs sit on the mirror's two side edges, x 60 and 60 + 648 = 708, at heights from 280 to
  // 1000.
  for (int i = 0; i < 7; ++i) {
    for (double x : {60.0, 708.0}) {
      c.circle(x, 280 + i * 120, 18);
      c.fillThenStroke(Colour::hex(0xFFF9C4), Colour::hex(0xFFD54F), 3);
    }
  }
  // The table top starts at 1100, where the mirror ends, and is painted last so that it covers the
  // lower half of the mirror's thick frame line.
  c.rect(0, 1100, 768, 266);
  c.fill(Colour::hex(0xD7B8C8));
}

// Strip arrows: a pointed tab, darker when pressed.
void stripArrow(Canvas& c, bool right, bool pressed) {
  glossyBox(c, 4, 4, c.width() - 8, c.height() - 8, 22, ui::kLilac, pressed);
  // The arrow moves with the button face. In a 112-high frame its middle is at 54 when up and 60
  // when pressed.
  const double y = c.height() / 2.0 + (pressed ? 4 : -2);
  const double w = c.width();
  // The corners are fractions of the width, and the left arrow uses the mirrored ones: 0.7 and
  // 0.32 become 0.3 and 0.68. In an 84-wide frame the right tip is at 58.8.
  if (right) c.polygon({{w * 0.7, y}, {w * 0.32, y - 26}, {w * 0.32, y + 26}});
  else c.polygon({{w * 0.3, y}, {w * 0.68, y - 26}, {w * 0.68, y + 26}});
  c.fillThenStroke(ui::kWhite, ui::kPurple, 3);
}

void toolButton(Canvas& c, Icon icon, const Colour& colour, bool pressed) {
  glossyBox(c, 6, 4, 104, 104, 28, colour, pressed);
  // 58 is the middle of the box, 6 + 104 / 2. The icon drops by 5 when pressed so that it appears
  // to sink with the box.
  drawIcon(c, icon, 58, pressed ? 58 : 53, 66);
}

void lensButton(Canvas& c, Who who, bool pressed) {
  glossyBox(c, 6, 4, 104, 104, 28, ui::kSky, pressed);
  c.save();
  // The eye is drawn around its own centre, so this one shift carries the outline, iris and
  // highlight down together when pressed. The box and the offsets match toolButton, so the lens
  // tool sits level with its neighbours.
  c.translate(58, pressed ? 58 : 53);
  c.moveTo(-40, 0);
  c.curveTo(-18, -28, 18, -28, 40, 0);
  c.curveTo(18, 28, -18, 28, -40, 0);
  c.closePath();
  c.fillThenStroke(ui::kWhite, ui::kInk, 4);
  c.circle(0, 0, 16);
  // The iris takes the girl's own colour, which is why the lens tool has separate pictures for
  // Zuli and Tivana.
  c.fillThenStroke(lookOf(who).iris, ui::kInk, 3);
  c.circle(-5, -5, 5);
  c.fill(ui::kWhite);
  c.restore();
}

// The marker of the chosen tool or item. The page turns it by 0.2 rad and puts
// its corner up and to the left of what it marks (30 left and 50 up of an
// eyeshadow pan, 20 and 30 of a lipstick, 10 and 50 of a clean-up button, over
// a tool button and a blush compact), so its tip is drawn near the picture's
// right edge, where once turned it stands about 75 right of that corner and
// just above the pan, the lipstick or the button in the middle of its width.
// The marker over the current tool takes touches on its rectangle, which stays
// short enough to leave the middle of the tool button free.
constexpr int kMarkerWidth = 112, kMarkerHeight = 50;
void chosenMarker(Canvas& c) {
  c.save();
  c.translate(85, 44);  // the tip: turned by 0.2 rad it lands on (75, 60)
  c.scale(0.8, 0.8);
  c.polygon({{-14, -52}, {14, -52}, {14, -26}, {26, -26}, {0, 0}, {-26, -26}, {-14, -26}});
  c.fillThenStroke(ui::kYellow, ui::kOrange, 5);
  c.restore();
}

// The item panel over the tool bar, its rounded top 6 below the picture's top.
// Its sides run straight down past its bottom edge, where the bar is laid over
// it, so that no gap opens between the panel and the bar's scallops.
const Colour kItemPanelColour = Colour::hex(0xFFF0F6, 0.95);
constexpr double kScallopDepth = 13;  // the bar's scallops fill its top 12 only in part
void itemPanel(Canvas& c) {
  constexpr double kLeft = 6, kTop = 6, kRadius = 40, kBeyond = 10;
  const double right = c.width() - kLeft, bottom = c.height() + kBeyond;
  c.moveTo(kLeft, bottom);
  c.lineTo(kLeft, kTop + kRadius);
  c.arc(kLeft + kRadius, kTop + kRadius, kRadius, kPi, 1.5 * kPi);
  c.lineTo(right - kRadius, kTop);
  c.arc(right - kRadius, kTop + kRadius, kRadius, 1.5 * kPi, 2 * kPi);
  c.lineTo(right, bottom);
  c.closePath();
  c.fillThenStroke(kItemPanelColour, ui::kPink, 6);
}

void addPageAtlas(Catalog& catalog) {
  AtlasEntry& page = catalog.atlas("assetMakeup/makeupAsset.png");
  page.frame("tivanaCute", 350, 440, [](Canvas& c) {
    enterCloseUp(c, game::layout::bodyAt(1));
    drawHead(c, Who::Tivana);
  });
  page.frame("zuliCute", 350, 440, [](Canvas& c) {
    enterCloseUp(c, game::layout::bodyAt(2));
    drawHead(c, Who::Zuli);
  });
  page.frame("makeupShirt1", 748, 560, [](Canvas& c) {
    enterCloseUp(c, game::layout::kShirtAt);
    drawSalonTop(c, Who::Tivana);
  });
  page.frame("makeupShirt2", 748, 560, [](Canvas& c) {
    enterCloseUp(c, game::layout::kShirtAt);
    drawSalonTop(c, Who::Zuli);
  });
  page.frame("makeupBar", 768, 130, [](Canvas& c) {
    // A solid band behind the scallops, in the item panel's colour, so that
    // the long hair under the panel never shows through the gaps between them.
    c.rect(0, 0, c.width(), kScallopDepth);
    c.fill(kItemPanelColour.withAlpha(1));
    toolBar(c, ui::kLightPink, ui::kHotPink);
  });
  page.frame("makeupMinorBar", 768, 220, itemPanel);
  page.frame("butLeft1", 84, 112, [](Canvas& c) { stripArrow(c, false, false); });
  page.frame("butLeft2", 84, 112, [](Canvas& c) { stripArrow(c, false, true); });
  page.frame("butRight1", 84, 112, [](Canvas& c) { stripArrow(c, true, false); });
  page.frame("butRight2", 84, 112, [](Canvas& c) { stripArrow(c, true, true); });
  // Tools 1..6 up, 7..12 the same down, 13 and 14 Tivana's lens tool up and down.
  const Icon icons[6] = {Icon::Lens, Icon::Mascara, Icon::Palette, Icon::Brush, Icon::Lipstick, Icon::Tissue};
  const Colour colours[6] = {ui::kSky, ui::kLilac, ui::kMint, ui::kLightPink, ui::kYellow, ui::kOrange};
  for (int n = 1; n <= 12; ++n) {
    const int tool = (n - 1) % 6;
    const bool pressed = n > 6;
    page.frame("makeupTool" + std::to_string(n), 116, 112,
               [tool, pressed, icon = icons[tool], colour = colours[tool]](Canvas& c) {
                 if (tool == 0) lensButton(c, Who::Zuli, pressed);
                 else toolButton(c, icon, colour, pressed);
               });
  }
  page.frame("makeupTool13", 116, 112, [](Canvas& c) { lensButton(c, Who::Tivana, false); });
  page.frame("makeupTool14", 116, 112, [](Canvas& c) { lensButton(c, Who::Tivana, true); });
  page.frame("selectit", kMarkerWidth, kMarkerHeight, chosenMarker);
}

// A mascara wand, its brush toward `brushLeft` at the top.
void wand(Canvas& c, bool brushLeft) {
  c.save();
  // Mirrors the drawing inside the 150-wide frame: x becomes 150 - x, so the brush centre moves
  // from 28 to 122. The 150 must match the frame width in addApplicators.
  if (!brushLeft) {
    c.translate(150, 0);
    c.scale(-1, 1);
  }
  c.moveTo(40, 40);
  c.lineTo(130, 130);
  c.stroke(ui::kPurple.shade(-0.3), 18);
  c.moveTo(40, 40);
  c.lineTo(130, 130);
  c.stroke(ui::kPurple, 12);
  c.save();
  c.translate(28, 28);
  c.rotate(0.785);
  c.roundRect(-10, -26, 20, 52, 8);
  c.fill(Colour::hex(0x2A2A2A));
  // Nine bristle lines, 5.5 apart, run from -22 to 22 and stay within the brush's core of -26 to
  // 26. They are 32 wide against its 20, so 6 sticks out on each side.
  for (int i = -4; i <= 4; ++i) {
    c.moveTo(-16, i * 5.5);
    c.lineTo(16, i * 5.5);
    c.stroke(Colour::hex(0x2A2A2A), 2);
  }
  c.restore();
  c.restore();
}

// The frame width sets where the handle runs, and it is used for y as well, so the frame should be
// square. The length argument sets thickness and tip size: 100 gives a handle 12 thick and a tip
// with radii 18 and 30.
void applicator(Canvas& c, bool mirrored, const Colour& tip, double length) {
  c.save();
  const double w = c.width();
  // The tip is centred on the frame, so mirroring leaves it in place and swings the handle from
  // the lower right to the lower left.
  if (mirrored) {
    c.translate(w, 0);
    c.scale(-1, 1);
  }
  c.moveTo(w / 2, w / 2);
  c.lineTo(w * 0.9, w * 0.9);
  c.stroke(Colour::hex(0xB08968), length * 0.12);
  c.ellipse(w / 2, w / 2, length * 0.18, length * 0.3);
  c.fillThenStroke(tip, ui::kInk, 3);
  c.restore();
}

void addApplicators(Catalog& catalog) {
  AtlasEntry& at = catalog.atlas("assetMakeup/atTool.png");
  at.frame("atLash1", 150, 150, [](Canvas& c) { wand(c, true); });
  at.frame("atLash2", 150, 150, [](Canvas& c) { wand(c, false); });
  at.frame("atES1", 120, 120, [](Canvas& c) { applicator(c, false, Colour::hex(0xF8BBD0), 100); });
  at.frame("atES2", 120, 120, [](Canvas& c) { applicator(c, true, Colour::hex(0xF8BBD0), 100); });
  at.frame("atCheek1", 150, 150, [](Canvas& c) { applicator(c, false, Colour::hex(0xFFCCBC), 150); });
  at.frame("atCheek2", 150, 150, [](Canvas& c) { applicator(c, true, Colour::hex(0xFFCCBC), 150); });
  at.frame("atClear", 140, 140, [](Canvas& c) { drawIcon(c, Icon::Tissue, 70, 70, 120); });
  const Icon icons[3] = {Icon::Eye, Icon::Mascara, Icon::Tissue};
  // Names count from 1 and the icon array from 0, hence n - 1. Both icons drop by 6 when pressed,
  // which keeps the small undo sign in place on the larger picture.
  for (int n = 1; n <= 3; ++n) {
    at.button("mbMakeup" + std::to_string(n), 110, 110, [icon = icons[n - 1]](Canvas& c, bool pressed) {
      glossyCircle(c, 55, 52, 48, ui::kLightPink, pressed);
      drawIcon(c, icon, 52, pressed ? 56 : 50, 56);
      drawIcon(c, Icon::Undo, 78, pressed ? 80 : 74, 30);
    });
  }
}

// One item of a strip: its up picture, or the same pressed.
using DrawItem = void (*)(Canvas&, const Colour&);

// A case of two lenses, narrow enough that the last lens of the bar, the
// farthest right, stays on the bar's panel and inside the guide's hole.
constexpr int kLensWidth = 72;
void lensCase(Canvas& c, const Colour& colour) {
  c.roundRect(4, 22, 64, 46, 23);
  c.fillThenStroke(ui::kWhite, ui::kInk, 3);
  for (double x : {20.0, 52.0}) {
    c.circle(x, 45, 15);
    c.fillThenStroke(colour.shade(0.3), ui::kInk, 2);
    c.circle(x, 45, 7.5);
    c.fill(colour);
  }
}

void shadowPan(Canvas& c, const Colour& colour) {
  c.roundRect(10, 12, 90, 66, 16);
  c.fillThenStroke(Colour::hex(0x4A3A4A), ui::kInk, 3);
  c.ellipse(55, 45, 34, 24);
  // The light spot is up and to the left of the pan's centre, 48, 38 against 55, 45, which makes
  // the powder look domed. The ellipse is built again below for its rim.
  c.fillRadial(colour.shade(0.35), colour, 48, 38, 36);
  c.ellipse(55, 45, 34, 24);
  c.stroke(ui::kWhite.withAlpha(0.6), 2);
}

void blushCompact(Canvas& c, const Colour& colour) {
  c.circle(79, 96, 66);
  c.fillThenStroke(Colour::hex(0xF5E1C8), ui::kInk, 4);
  c.circle(79, 96, 52);
  c.fillRadial(colour.shade(0.4), colour, 70, 86, 56);
  c.heart(79, 92, 40);
  c.fill(ui::kWhite.withAlpha(0.4));
}

void lipstickTube(Canvas& c, const Colour& colour) {
  // Drawn from the top down with overlaps: the collar starts at 66 and hides the stick's lower
  // edge at 70, and the case starts at 86 over the collar's end at 88.
  c.moveTo(38, 70);
  c.lineTo(38, 26);
  c.lineTo(72, 10);
  c.lineTo(72, 70);
  c.closePath();
  c.fillThenStroke(colour, ui::kInk, 3);
  c.rect(32, 66, 46, 22);
  c.fillThenStroke(ui::kYellow, ui::kInk, 3);
  c.roundRect(28, 86, 54, 66, 8);
  c.fillThenStroke(Colour::hex(0x3A2A3A), ui::kInk, 3);
}

// Registers twenty frames, ten colours in two states, named by stem, state and colour:
// tivanaLipTool07 is colour 7 up and tivanaLipTool17 the same pressed. The item function draws at
// fixed coordinates, so width and height must suit it.
void addStrip(Catalog& catalog, const std::string& path, const std::string& stem, int width, int height,
              const std::array<Colour, 10>& colours, DrawItem item) {
  AtlasEntry& strip = catalog.atlas(path);
  for (int pressed = 0; pressed <= 1; ++pressed) {
    for (int n = 0; n < 10; ++n) {
      // colours is captured by reference, so the array a caller passes in must live until the
      // callback has run. The loop values are copied.
      strip.frame(stem + std::to_string(pressed) + std::to_string(n), width, height, [pressed, n, &colours, item](Canvas& c) {
        if (pressed) {
          c.roundRect(2, 2, c.width() - 4, c.height() - 4, 18);
          c.fill(ui::kPink.withAlpha(0.35));
          // The shift follows the pink tint, so the tint stays put and the item alone sinks by 4.
          c.translate(0, 4);
        }
        item(c, colours[n]);
      });
    }
  }
}

}  // namespace

void addMakeupArt(Catalog& catalog) {
  catalog.picture("assetMakeup/makeupBG.png", 768, 1366, vanityBackdrop);
  addPageAtlas(catalog);
  addApplicators(catalog);
  addStrip(catalog, "assetMakeup/tivanaToolEye.png", "tivanaEyeTool", kLensWidth, 90, lensColours(), lensCase);
  addStrip(catalog, "assetMakeup/zuliToolEye.png", "zuliEyeTool", kLensWidth, 90, lensColours(), lensCase);
  addStrip(catalog, "assetMakeup/tivanaToolES.png", "tivanaESTool", 110, 90, eyeshadowColours(), shadowPan);
  addStrip(catalog, "assetMakeup/tivanaToolCheek.png", "tivanaCheekTool", 158, 180, blushColours(), blushCompact);
  addStrip(catalog, "assetMakeup/tivanaToolLip.png", "tivanaLipTool", 109, 160, lipstickColours(), lipstickTube);
}

}  // namespace artgen
