// assetNail/: the nail page: table, mats and cushion, both hands from above,
// nails for every value, rings, bracelets, stickers and the tool strips.
#include <array>

#include "game/layout/NailPlaces.h"
#include "tools/artgen/Character.h"
#include "tools/artgen/Decorations.h"
#include "tools/artgen/Folders.h"
#include "tools/artgen/HandModel.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Palettes.h"
#include "tools/artgen/Ui.h"

namespace artgen {
namespace {

// Nail values run from 0 to 62. The last three, 60 to 62, are the ones the sixth tool strip shows,
// so a change here must keep in step with the 60 + n used there.
constexpr int kNailValues = 63;
constexpr double kStripNailScale = 1.7;

// A place of the nail page's table as the hand model reads it.
HandSpot spotOf(const game::layout::ClipPlace& place) {
  // The table gives scale as a factor and the spot takes it times 100, so 0.5 becomes 50.
  return {{place.x, place.y, place.scale * 100, place.dir, place.angle}};
}

// Builds the pose from the page's own tables, so the drawn fingers end where the page places its
// nails. The left hand takes nail places 0 to 4 and bracelet place 0, the right hand 5 to 9 and 1.
HandPose nailPagePose(bool left) {
  HandPose pose;
  for (int i = 0; i < 5; ++i) pose.nails[i] = spotOf(game::layout::kNailPlaces[left ? i : 5 + i]);
  pose.bracelet = spotOf(game::layout::kBraceletPlaces[left ? 0 : 1]);
  // (90, 55) is the middle of the 180 by 110 bracelet picture, so mapping it through the
  // bracelet's spot gives the middle of the wrist.
  const Point wrist = pose.bracelet.map({90, 55});
  // The elbow shares the wrist's x and sits on the picture's top edge, so the forearm runs
  // straight to that edge. The shoulder falls on the same point, which leaves the upper arm no
  // length.
  pose.elbow = {wrist.x, game::layout::kHandPictureAt.y};
  pose.shoulder = pose.elbow;
  return pose;
}

void hands(Canvas& c) {
  // Poses are in page coordinates. This shift brings the picture's corner to the origin, so the
  // elbows come out at y 0.
  c.translate(-game::layout::kHandPictureAt.x, -game::layout::kHandPictureAt.y);
  const CharacterLook& look = lookOf(Who::Tivana);
  for (bool left : {true, false}) drawHand(c, nailPagePose(left), look.skin, look.skinShade);
}

void table(Canvas& c) {
  c.rect(0, 0, 954, 780);
  c.fillVertical(Colour::hex(0xF3E0D0), Colour::hex(0xDCC0A8), 0, 780);
  for (int i = 0; i < 8; ++i) {
    c.moveTo(0, 60 + i * 95);
    c.curveTo(300, 40 + i * 95, 650, 90 + i * 95, 954, 60 + i * 95);
    c.stroke(ui::kWhite.withAlpha(0.35), 6);
  }
}

// Six mat designs: stripes, dots, hearts, stars, checks and flowers.
void mat(Canvas& c, int design) {
  // Design is used as an index unchecked and must be 0 to 5.
  const Colour base[6] = {Colour::hex(0xF8BBD0), Colour::hex(0xB3E5FC), Colour::hex(0xE1BEE7),
                          Colour::hex(0xFFF59D), Colour::hex(0xC8E6C9), Colour::hex(0xFFCCBC)};
  const Colour ink = base[design].shade(-0.25);
  // Starting 60 above the picture hides the upper rounded corners, and -60 + 940 ends exactly at
  // the bottom edge, 880, where the lower corners show.
  c.roundRect(0, -60, 768, 940, 60);
  c.fill(base[design]);
  c.save();
  c.roundRect(0, -60, 768, 940, 60);
  c.clip();
  for (int y = 0; y < 880; y += 80) {
    // Odd rows start 40 further right: y 80 gives 1 * 40, y 160 gives 0 again. In those rows the
    // last x is 760, so shapes run past the right edge, and the clip also trims them at the lower
    // corners.
    for (int x = (y / 80) % 2 * 40; x < 768; x += 80) {
      switch (design) {
        case 0: c.rect(x, y, 40, 80); c.fill(ink.withAlpha(0.4)); break;
        case 1: c.circle(x + 20, y + 20, 14); c.fill(ink); break;
        case 2: c.heart(x + 20, y + 20, 30); c.fill(ink); break;
        case 3: c.star(x + 20, y + 20, 18, 8, 5); c.fill(ink); break;
        case 4: c.rect(x, y, 40, 40); c.fill(ink.withAlpha(0.5)); break;
        default: drawStickerDesign(c, 2, x + 20, y + 20, 34); break;
      }
    }
  }
  c.restore();
  // The border's top side lies at y -50, outside the picture, so it shows down the sides and along
  // the bottom.
  c.roundRect(10, -50, 748, 920, 52);
  c.stroke(ui::kWhite, 8);
}

// Design picks the colour and must be 0 to 5, matching the six frames of the pillow clip.
void cushion(Canvas& c, int design) {
  const Colour colours[6] = {ui::kPink, ui::kSky, ui::kMint, ui::kLilac, ui::kYellow, ui::kOrange};
  const Colour colour = colours[design];
  c.blob({{20, 200}, {80, 40}, {418, 20}, {760, 40}, {820, 200}, {760, 380}, {418, 400}, {80, 380}});
  // The final true keeps the outline for the stroke that follows, which has no path of its own.
  c.fillRadial(colour.shade(0.4), colour, 418, 180, 480, true);
  c.stroke(colour.shade(-0.3), 6);
  for (int i = 0; i < 4; ++i) {
    c.circle(180 + i * 160, 210, 10);
    c.fill(colour.shade(-0.3));
  }
}

void barArrow(Canvas& c, bool right, bool pressed) {
  glossyBox(c, 3, 3, 52, 94, 20, ui::kLilac, pressed);
  // The arrow drops by 6 when pressed, to go down with its box.
  const double y = pressed ? 54 : 48;
  if (right) c.polygon({{42, y}, {16, y - 22}, {16, y + 22}});
  else c.polygon({{16, y}, {42, y - 22}, {42, y + 22}});
  c.fillThenStroke(ui::kWhite, ui::kPurple, 3);
}

void addPageAtlas(Catalog& catalog) {
  AtlasEntry& page = catalog.atlas("assetNail/nailAsset.png");
  page.frame("bg", 954, 780, table);
  page.frame("tissue", 140, 140, [](Canvas& c) { drawIcon(c, Icon::Tissue, 70, 70, 120); });
  page.frame("hand", 650, 800, hands);
  page.frame("nailBar1", 768, 130, [](Canvas& c) { toolBar(c, ui::kLightPink, ui::kHotPink); });
  page.frame("nailBar2", 700, 272, [](Canvas& c) {
    c.roundRect(4, 4, 692, 264, 40);
    c.fillThenStroke(Colour::hex(0xFFF0F6, 0.95), ui::kPink, 6);
  });
  page.frame("selectit", 70, 70, [](Canvas& c) { drawPointer(c, 0); });
  const Icon icons[7] = {Icon::Polish, Icon::Spray, Icon::Bracelet, Icon::Ring, Icon::Sticker, Icon::File, Icon::Tissue};
  const Colour colours[7] = {ui::kLightPink, ui::kLilac, ui::kYellow, ui::kSky, ui::kMint, ui::kOrange, ui::kCream};
  // Names count from 1 and the arrays from 0, so nailTool1 takes Icon::Polish and nailTool7
  // Icon::Tissue. Icon and colour are copied into the lambda, which therefore doesn't depend on
  // these local arrays.
  for (int n = 1; n <= 7; ++n) {
    page.button("nailTool" + std::to_string(n), 109, 106, [icon = icons[n - 1], colour = colours[n - 1]](Canvas& c, bool pressed) {
      glossyBox(c, 5, 4, 99, 98, 26, colour, pressed);
      drawIcon(c, icon, 54.5, pressed ? 56 : 51, 64);
    });
  }
  page.frame("btnL1", 58, 100, [](Canvas& c) { barArrow(c, false, false); });
  page.frame("btnL2", 58, 100, [](Canvas& c) { barArrow(c, false, true); });
  page.frame("btnR1", 58, 100, [](Canvas& c) { barArrow(c, true, false); });
  page.frame("btnR2", 58, 100, [](Canvas& c) { barArrow(c, true, true); });
}

// Draws the whole range of values twice, as separately named finger frames and as one thumb clip,
// because the two nail shapes differ in size. A value is also its frame's index in the thumb clip.
void addNails(Catalog& catalog) {
  AtlasEntry& nails = catalog.atlas("assetNail/nailAll.png");
  for (int v = 0; v < kNailValues; ++v) {
    nails.frame("nail" + twoDigits(v), 44, 96, [v](Canvas& c) { drawNail(c, v, kFingerNail); });
  }
  nails.clip("nailThumb", kNailValues, 50, 90, [](Canvas& c, int v, int) { drawNail(c, v, kThumbNail); });
}

void addDecorations(Catalog& catalog) {
  AtlasEntry& decor = catalog.atlas("assetNail/handDecorate.png");
  // Rings and bracelets run from 0 to 10, the same eleven numbers as their tool strips, so an
  // item's number draws the same design in the strip and here.
  for (int i = 0; i <= 10; ++i) decor.frame("ring" + twoDigits(i), 92, 72, [i](Canvas& c) { drawRing(c, i, 46, 36, 1); });
  for (int i = 0; i <= 10; ++i) {
    decor.frame("bracelet" + twoDigits(i), 180, 110, [i](Canvas& c) { drawBracelet(c, i, 90, 55, 1); });
  }
  // Stickers sit on the nail plate, in the nail picture's own frame.
  for (int i = 0; i <= 9; ++i) {
    decor.frame("sticker" + std::to_string(i), 44, 96,
                [i](Canvas& c) { drawStickerDesign(c, i, kFingerNail.middle(), 15, 22); });
  }
  // The same ten designs again, at size 60 instead of 22 and centred in a square picture.
  for (int i = 0; i <= 9; ++i) {
    decor.frame("stickB" + std::to_string(i), 80, 80, [i](Canvas& c) { drawStickerDesign(c, i, 40, 40, 60); });
  }
}

void stripItem(Canvas& c, bool pressed) {
  c.roundRect(3, 3, c.width() - 6, c.height() - 6, 20);
  c.fillThenStroke(pressed ? ui::kLightPink : ui::kWhite, ui::kPink, pressed ? 6 : 3);
}

// The cap is drawn after the glass and reaches to y 62, 2 below the glass's top at 60, so no gap
// shows between them.
void polishBottle(Canvas& c, const Colour& colour, bool sparkly) {
  const double cx = c.width() / 2.0;
  c.roundRect(cx - 30, 60, 60, 62, 16);
  c.fillThenStroke(colour, ui::kInk, 3);
  c.rect(cx - 12, 20, 24, 42);
  c.fillThenStroke(Colour::hex(0x3A2A3A), ui::kInk, 3);
  c.roundRect(cx - 22, 72, 10, 30, 5);
  c.fill(ui::kWhite.withAlpha(0.5));
  if (sparkly) {
    // The twinkles zigzag across the glass: x is cx - 10, cx + 2 and cx + 14, with y 86, 100 and
    // 86.
    for (int i = 0; i < 3; ++i) twinkle(c, cx - 10 + i * 12, 86 + (i % 2) * 14, 6, ui::kWhite);
  }
}

void addToolStrips(Catalog& catalog) {
  // These three arrays are indexed by p - 1. A count must not exceed the designs or colours its
  // case below can draw: both polish lists need at least ten colours.
  const int counts[6] = {10, 10, 11, 11, 10, 3};
  const int widths[6] = {101, 101, 184, 119, 104, 113};
  const int heights[6] = {140, 140, 140, 115, 130, 125};
  for (int p = 1; p <= 6; ++p) {
    AtlasEntry& strip = catalog.atlas("assetNail/nailTool" + std::to_string(p) + ".png");
    for (int pressed = 0; pressed <= 1; ++pressed) {
      for (int n = 0; n < counts[p - 1]; ++n) {
        // The letter a marks the up picture and b the pressed one. The strips reuse the same
        // names, so a frame is told apart by its atlas as well.
        const std::string name = std::string(pressed ? "nailtoolb" : "nailtoola") + std::to_string(n);
        strip.frame(name, widths[p - 1], heights[p - 1], [p, n, pressed](Canvas& c) {
          stripItem(c, pressed);
          const double cx = c.width() / 2.0;
          const double cy = c.height() / 2.0;
          switch (p) {
            case 1: polishBottle(c, polishColours(0)[n], false); break;
            case 2: polishBottle(c, polishColours(1)[n], true); break;
            case 3: drawBracelet(c, n, cx, cy, 0.95); break;
            case 4: drawRing(c, n, cx, cy, 1.1); break;
            case 5: drawStickerDesign(c, n, cx, cy, 70); break;
            default:
              // Shown larger than on the hand, so the three lengths read apart.
              c.save();
              // Scaling moves the nail's middle to middle * 1.7, and this offset takes that back
              // off, leaving it at cx. The translation must come before the scale, or the offset
              // and the top margin of 16 would be enlarged too.
              c.translate(cx - kFingerNail.middle() * kStripNailScale, 16);
              c.scale(kStripNailScale, kStripNailScale);
              // n is 0 to 2 here, giving values 60 to 62.
              drawNail(c, 60 + n, kFingerNail);
              c.restore();
              break;
          }
        });
      }
    }
  }
}

}  // namespace

void addNailArt(Catalog& catalog) {
  addPageAtlas(catalog);
  // The six mats are split over two atlases: frames 0 to 3 here are designs 0 to 3, and frames 0
  // and 1 of the second are designs 4 and 5.
  catalog.atlas("assetNail/nailPad1.png").clip("pad", 4, 768, 880, [](Canvas& c, int f, int) { mat(c, f); });
  catalog.atlas("assetNail/nailPad2.png").clip("pad", 2, 768, 880, [](Canvas& c, int f, int) { mat(c, 4 + f); });
  catalog.atlas("assetNail/nailPillow.png").clip("pillow", 6, 836, 420, [](Canvas& c, int f, int) { cushion(c, f); });
  addNails(catalog);
  addDecorations(catalog);
  addToolStrips(catalog);
}

}  // namespace artgen
