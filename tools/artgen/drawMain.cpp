// assetMain/: the hub (logo, loading pictures, menu buttons, caption strip,
// camera pop-up, effects), the title page and the options page.
#include <cmath>

#include "tools/artgen/Character.h"
#include "tools/artgen/Folders.h"
#include "tools/artgen/HairModel.h"
#include "tools/artgen/HairStyles.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Palettes.h"
#include "tools/artgen/Ui.h"
#include "tools/drawing/Render.h"

namespace artgen {
namespace {

// Full-screen pictures are placed at page y -171, so page y = picture y - 171.
constexpr double kScreenTop = 171;

// The title page shows each character at 0.406 of the close-up.
constexpr PageMap kTitleTivana{0.406, {51.8, 234.4 + kScreenTop}};
// The second number of each offset is a page height plus kScreenTop, because titleBackdrop draws
// into a full-screen picture. Here 235.4 + 171 puts the map's origin at picture y 406.4.
constexpr PageMap kTitleZuli{0.406, {424.0, 235.4 + kScreenTop}};

// The middle follows the canvas width, but the heights are fixed numbers chosen for a 300-tall
// picture, so a new height in addMainArt needs new numbers here.
void logo(Canvas& c) {
  const double cx = c.width() / 2.0;
  c.star(cx, 110, 80, 36, 5);
  c.fillThenStroke(ui::kYellow, ui::kOrange, 6);
  c.heart(cx, 118, 60);
  c.fill(ui::kPink);
  title(c, "RUDOD GAMES", cx, 230, 54, ui::kHotPink, c.width() - 40);
}

// The girls as a new game's title shows them next: each in her first named
// style and hair colour.
void loadingPicture(Canvas& c) {
  backdrop(c, Colour::hex(0xFFC1DA), Colour::hex(0xC9A3F0), 11);
  struct Girl {
    Who who;
    PageMap map;
    int style;
    int colour;
  };
  // The two maps differ only in x, and Zuli is painted second, so she lies on top wherever the two
  // girls overlap.
  for (const Girl& girl : {Girl{Who::Tivana, {0.5, {5, 470}}, 1, 4}, Girl{Who::Zuli, {0.5, {383, 470}}, 13, 6}}) {
    // The close-up map is undone after each bust. Otherwise the second girl's map would be added
    // to the first one's, and the titles below would be scaled too.
    c.save();
    enterCloseUp(c, {0, 0}, girl.map);
    drawBust(c, girl.who);
    c.restore();
    // The hair gets a bitmap of its own so that the colour transform changes the hair alone, not
    // the face or the backdrop. It has the picture's size and uses the girl's map again, so the
    // hair lands exactly on her head.
    engine::Bitmap hair = render(c.width(), c.height(), [&girl](Canvas& h) {
      enterCloseUp(h, {0, 0}, girl.map);
      drawNamedStyle(h, girl.style);
    });
    // The transform works on the bitmap itself, so it has to run before the bitmap is painted into
    // the picture.
    engine::applyColorTransform(hair, hairColour::tint(girl.colour));
    // The bitmap is already in picture coordinates, so it is painted after the restore above.
    // Under the girl's map it would be shrunk by 0.5 a second time.
    paintPicture(c, hair);
  }
  title(c, "Tivana Rudod", 384, 330, 92, ui::kHotPink, 700);
  title(c, "Beauty Salon", 384, 420, 56, ui::kPurple, 600);
}

void waitPicture(Canvas& c) {
  backdrop(c, Colour::hex(0xFFD3E6), Colour::hex(0xD6B8F5), 12);
  c.heart(384, 620, 220);
  c.fillThenStroke(ui::kPink, ui::kWhite, 10);
  drawIcon(c, Icon::Scissors, 384, 610, 110);
  title(c, "Please wait", 384, 820, 64, ui::kPurple);
  // The dots stand at x 334, 384 and 434, evenly about the middle, and grow more solid from left
  // to right: alpha 0.5, 0.75 and 1.
  for (int i = 0; i < 3; ++i) {
    c.circle(334 + i * 50, 900, 14);
    c.fill(ui::kHotPink.withAlpha(0.5 + 0.25 * i));
  }
}

void creditsPicture(Canvas& c) {
  c.rect(0, 0, c.width(), c.height());
  c.fillVertical(Colour::hex(0x4A2A62), Colour::hex(0x2A1838), 0, c.height());
  Scatter scatter(13);
  for (int i = 0; i < 40; ++i) twinkle(c, scatter.next(0, 768), scatter.next(0, 1366), scatter.next(4, 12), ui::kWhite.withAlpha(0.5));
  const Colour text = Colour::hex(0xFFE3F0);
  // The links lie under the page's hot spots (page y + 171). The heading
  // sits below the version line, clear of the lace band of a 3:4 screen.
  c.text("www.rudodgames.example", 510, 152.85 + 21 + kScreenTop, 26, ui::kYellow, 370);
  title(c, "Credits", 384, 400 + kScreenTop, 64, ui::kHotPink);
  c.text("Game and pictures: the Rudod team", 384, 520 + kScreenTop, 28, text, 700);
  c.text("Made with love for every stylist", 384, 570 + kScreenTop, 26, text, 700);
  c.text("Sounds", 384, 635 + kScreenTop, 32, ui::kHotPink);
  const char* lines[] = {"Music: salon tunes", "Effects: studio sounds", "Voices: espeak-ng"};
  const double rows[] = {682.1, 726.8, 771.7};
  // The rows are page heights, moved into the picture by kScreenTop like the texts above: the
  // first lands at 682.1 + 21 + 171 = 874.1. Both arrays need an entry for each pass of the loop.
  for (int i = 0; i < 3; ++i) c.text(lines[i], 384, rows[i] + 21 + kScreenTop, 26, ui::kYellow, 370);
}

// The centre x of 66.5 is half of the 133-wide frame that addTitleAtlas asks for, so the frame
// size and these numbers have to change together.
void menuButton(Canvas& c, Icon icon, const Colour& colour) {
  glossyCircle(c, 66.5, 62, 54, colour, false);
  drawIcon(c, icon, 66.5, 60, 70);
}

void captionStrip(Canvas& c) {
  // One outline serves both ribbon ends, mirrored by side: the left tail reaches x 30 - 28 = 2 and
  // the right one 322 + 28 = 350, just inside the 352-wide frame. They are drawn first so that the
  // plate, which spans x 24 to 328, covers their inner edges.
  for (int side : {-1, 1}) {
    const double x = side < 0 ? 30 : 322;
    c.polygon({{x, 30}, {x + side * 28, 20}, {x + side * 18, 50}, {x + side * 28, 80}, {x, 70}});
    c.fillThenStroke(ui::kPink.shade(-0.2), ui::kWhite, 3);
  }
  c.roundRect(24, 8, 304, 84, 30);
  c.fillThenStroke(ui::kCream, ui::kPink, 6);
  c.roundRect(34, 18, 284, 64, 22);
  c.stroke(ui::kPink.withAlpha(0.4), 2);
}

void addTitleAtlas(Catalog& catalog) {
  AtlasEntry& atlas = catalog.atlas("assetMain/titleAsset.png");
  // Light colours, so that the darkened copy of this atlas still reads as pressed.
  struct MenuButton {
    Icon icon;
    Colour colour;
  };
  // The position in this array becomes the digit in the frame's name, from mbAll00 to mbAll08, so
  // moving an entry puts its icon and colour under another name.
  const MenuButton buttons[9] = {{Icon::Menu, Colour::hex(0xFFC4DC)}, {Icon::Fold, Colour::hex(0xE4CCF7)},
                                 {Icon::Scissors, Colour::hex(0xFFD9E8)}, {Icon::Dye, Colour::hex(0xFFE6A8)},
                                 {Icon::Lipstick, Colour::hex(0xFFCCD5)}, {Icon::Hand, Colour::hex(0xD6F0FF)},
                                 {Icon::Camera, Colour::hex(0xE1E6FF)}, {Icon::Plane, Colour::hex(0xC8F2E4)},
                                 {Icon::House, Colour::hex(0xFFE0C4)}};
  for (int i = 0; i < 9; ++i) {
    // The entry is copied into the lambda, so the drawing does not depend on the local array still
    // existing when it runs.
    atlas.frame("mbAll0" + std::to_string(i), 133, 130,
                [b = buttons[i]](Canvas& c) { menuButton(c, b.icon, b.colour); });
  }
  atlas.frame("label", 352, 100, captionStrip);
}

void addCameraAtlas(Catalog& catalog) {
  AtlasEntry& atlas = catalog.atlas("assetMain/cameraAsset.png");
  atlas.frame("cameraPop", 512, 250, [](Canvas& c) {
    panel(c, 0, 0, 512, 250, ui::kPink);
    drawIcon(c, Icon::Camera, 52, 48, 56);
  });
  atlas.frame("saveshare", 179, 50, [](Canvas& c) { title(c, "Your photo!", 89.5, 25, 28, ui::kPurple, 170); });
  atlas.button("shareface", 257, 58, [](Canvas& c, bool pressed) {
    // The spaces before the word shift it to the right and leave room for the icon at x 40. The
    // icon is drawn separately, so it needs its own pressed position, 5 lower.
    wordButton(c, "   Share", Colour::hex(0x6F8CE0), pressed);
    drawIcon(c, Icon::Facebook, 40, pressed ? 31 : 26, 34);
  });
  atlas.button("savealbum", 257, 58, [](Canvas& c, bool pressed) { wordButton(c, "Save to album", ui::kMint, pressed); });
  atlas.frame("saving", 318, 50, [](Canvas& c) { title(c, "Saving...", 159, 25, 34, ui::kPurple); });
  atlas.button("okbtn", 128, 60, [](Canvas& c, bool pressed) { wordButton(c, "OK", ui::kPink, pressed); });
  atlas.frame("complete", 355, 50, [](Canvas& c) { title(c, "Done!", 177.5, 25, 36, Colour::hex(0x2E9E5B)); });
  atlas.frame("fail", 336, 80, [](Canvas& c) {
    title(c, "Sorry, that did", 168, 22, 28, Colour::hex(0xD93A3A), 320);
    title(c, "not work.", 168, 58, 28, Colour::hex(0xD93A3A), 320);
  });
}

// Stars that burst from the middle, grow, turn and fade, gone by the last frame.
void starBurst(Canvas& c, int frame, int count, bool mirrored) {
  // t runs from 0 on the first frame to 1 on the last, so count must be at least 2. With 8 frames,
  // frame 7 gives exactly 1.
  const double t = static_cast<double>(frame) / (count - 1);
  const double cx = c.width() / 2.0;
  const double cy = c.height() / 2.0;
  // The stars stay solid until t reaches 0.6, then fade evenly to nothing at t 1. Of 8 frames,
  // frame 5 has t 0.714 and so a fade of about 0.71, and frame 6 about 0.36.
  const double fade = t < 0.6 ? 1 : std::max(0.0, (1 - t) / 0.4);
  const Colour colours[] = {ui::kYellow, ui::kWhite, ui::kLightPink, ui::kSky, ui::kYellow};
  for (int i = 0; i < 5; ++i) {
    // The stars are a fifth of a turn apart, counted from straight up, since y grows downwards.
    // The sign is applied before the quarter turn is taken off, so the mirrored burst is a
    // left-to-right reflection and not an upside-down one.
    const double angle = (mirrored ? -1 : 1) * (i * 2 * kPi / 5 + 0.4) - kPi / 2;
    // In a 150-wide frame the even stars travel from 12 to 60 out from the middle and the odd ones
    // from 9 to 45. Size peaks at t 0.5 and is back to 10 at the end, so the points stay within
    // the 75 available.
    const double reach = (c.width() * 0.08 + c.width() * 0.32 * t) * (i % 2 ? 0.75 : 1);
    const double size = (10 + 16 * std::sin(t * kPi)) * (i % 2 ? 0.7 : 1);
    // The vertical reach is scaled by height over width, so in a frame that is not square the
    // burst would become an ellipse that still fits.
    c.star(cx + std::cos(angle) * reach, cy + std::sin(angle) * reach * (c.height() / static_cast<double>(c.width())),
           size, size * 0.45, 5, t * 2);
    c.fill(colours[i].withAlpha(fade));
  }
  twinkle(c, cx, cy, 30 * (1 - t) + 4, ui::kWhite.withAlpha(fade));
}

// Glints in a row along the lips, lighting up one after another.
void lipGlints(Canvas& c, int frame, int count) {
  const double t = static_cast<double>(frame) / (count - 1);
  for (int i = 0; i < 5; ++i) {
    // Each glint starts 0.15 of a phase after its left neighbour. On frame 1 of 8, t is 0.143 and
    // the phases are 0.23, 0.08 and then negative, so two glints show. The last one reaches phase
    // 1 just as t does, which leaves the first and last frames empty.
    const double phase = t * 1.6 - i * 0.15;
    // Outside 0 to 1 the sine below would give a zero or negative size, so those glints are
    // skipped.
    if (phase <= 0 || phase >= 1) continue;
    const double size = 26 * std::sin(phase * kPi);
    twinkle(c, 60 + i * 50, 50 + (i % 2 ? -14 : 14), size, (i % 2 ? ui::kWhite : ui::kYellow).withAlpha(0.95));
  }
}

// A puff of smoke against the frame's left edge, swelling and fading.
void smokePuff(Canvas& c, int frame, int count) {
  const double t = static_cast<double>(frame) / (count - 1);
  // The puff is solid for the first half, then fades evenly: 0.5 at t 0.75 and 0 at t 1. Both
  // branches give 1 at t 0.5, so there is no jump.
  const double fade = t < 0.5 ? 1 : (1 - t) * 2;
  for (int i = 0; i < 5; ++i) {
    const double r = (14 + 30 * t) * (1 - 0.12 * i);
    // Adding 0.8 of the radius keeps the first ball against the left edge as it swells: its left
    // side only moves from 5.2 to -0.8. The later balls also drift right, the fifth by up to 64.
    const double x = 8 + r * 0.8 + i * 16 * t;
    // The balls spread evenly about y 75, the middle of the 150-tall frame, and the gap between
    // them grows from 12 to 34.
    const double y = 75 + (i - 2) * (12 + 22 * t);
    c.circle(x, y, r);
    c.fill(Colour::hex(0xEEE8F4, 0.85 * fade));
    c.circle(x - r * 0.3, y - r * 0.3, r * 0.4);
    c.fill(ui::kWhite.withAlpha(0.6 * fade));
  }
}

void addEffects(Catalog& catalog) {
  catalog.atlas("assetMain/starEffect1.png").clip("bigEffectA", 8, 150, 150, [](Canvas& c, int f, int n) { starBurst(c, f, n, false); });
  catalog.atlas("assetMain/starEffect2.png").clip("bigEffectB", 8, 150, 150, [](Canvas& c, int f, int n) { starBurst(c, f, n, true); });
  catalog.atlas("assetMain/starEffect3.png").clip("bigEffectC", 8, 322, 100, lipGlints);
  catalog.atlas("assetMain/smokeEffect.png").clip("smoke", 15, 120, 150, smokePuff);
}

void titleBackdrop(Canvas& c) {
  backdrop(c, Colour::hex(0xFFB8D6), Colour::hex(0xFFE4F0), 21);
  // A spotlight behind each character.
  for (double x : {210.0, 582.0}) {
    c.ellipse(x, 560 + kScreenTop, 190, 300);
    c.fillRadial(ui::kWhite.withAlpha(0.7), ui::kWhite.withAlpha(0), x, 560 + kScreenTop, 300);
  }
  title(c, "Tivana Rudod", 320, 150 + kScreenTop, 64, ui::kHotPink, 540);
  // Only the busts are drawn here. Unlike loadingPicture, this one adds no hair, so characterbg
  // shows the girls without any.
  for (auto [who, map] : {std::pair{Who::Tivana, kTitleTivana}, std::pair{Who::Zuli, kTitleZuli}}) {
    c.save();
    enterCloseUp(c, {0, 0}, map);
    drawBust(c, who);
    c.restore();
  }
}

// An arm raised in front of the hair, the hand showing a V.
void titleHand(Canvas& c, Who who, Point hand, Point elbow, double sleeveAngle) {
  const CharacterLook& look = lookOf(who);
  c.moveTo(elbow.x, elbow.y);
  c.lineTo(hand.x, hand.y + 20);
  // The wide stroke in the shade colour goes first. The 28-wide skin stroke over it leaves 3 of
  // the shade along each side as an outline.
  c.stroke(look.skinShade, 34);
  c.moveTo(elbow.x, elbow.y);
  c.lineTo(hand.x, hand.y + 20);
  c.stroke(look.skin, 28);
  // Both fingers turn about the hand point, 0.25 radians to either side, which opens the V. The
  // palm is painted after them and hides where they meet.
  for (int finger : {-1, 1}) {
    c.save();
    c.translate(hand.x, hand.y);
    c.rotate(finger * 0.25);
    c.roundRect(-7, -46, 14, 46, 7);
    c.fillThenStroke(look.skin, look.skinShade, 2);
    c.restore();
  }
  c.ellipse(hand.x, hand.y + 6, 24, 20);
  c.fillThenStroke(look.skin, look.skinShade, 2);
  c.save();
  c.translate(elbow.x, elbow.y);
  // The angle is passed in by hand and not worked out from the arm, so it must match the lean from
  // elbow to hand: negative when the hand is left of the elbow, as for Tivana, and positive for
  // Zuli.
  c.rotate(sleeveAngle);
  c.roundRect(-34, -20, 68, 60, 18);
  c.fillThenStroke(who == Who::Tivana ? ui::kPink : ui::kTeal, ui::kWhite, 3);
  c.restore();
}

void earring(Canvas& c, const Colour& gem) {
  c.circle(20, 14, 9);
  c.stroke(ui::kYellow.shade(-0.2), 4);
  c.moveTo(20, 22);
  c.lineTo(20, 36);
  c.stroke(ui::kYellow.shade(-0.2), 3);
  c.heart(20, 50, 26);
  c.fillThenStroke(gem, ui::kWhite, 2);
}

void namePlate(Canvas& c, const std::string& name, const Colour& colour) {
  const double w = c.width();
  const double h = c.height();
  c.roundRect(2, 2, w - 4, h - 4, h / 2 - 2);
  // The last argument keeps the outline after the fill, so the stroke that follows needs no new
  // path.
  c.fillVertical(colour.shade(0.3), colour, 0, h, true);
  c.stroke(ui::kWhite, 4);
  title(c, name, w / 2, h / 2, h * 0.62, colour.shade(-0.5), w - 30);
}

void frontBar(Canvas& c) {
  c.moveTo(0, 30);
  // Twelve half circles, each 64 wide, span the 768 exactly, and each one starts where the one
  // before ended, so the scalloped top is a single unbroken line.
  for (int i = 0; i < 12; ++i) c.arc(32 + i * 64, 30, 32, kPi, 2 * kPi);
  c.lineTo(768, 430);
  c.lineTo(0, 430);
  c.closePath();
  c.fillVertical(Colour::hex(0xF48FB1), Colour::hex(0xC2185B), 0, 430, true);
  c.stroke(ui::kWhite, 6);
  // The dots are 32 apart, which puts two under each scallop.
  for (int i = 0; i < 24; ++i) {
    c.circle(16 + i * 32, 60, 5);
    c.fill(ui::kWhite.withAlpha(0.8));
  }
}

void addCharacterAtlas(Catalog& catalog) {
  AtlasEntry& atlas = catalog.atlas("assetMain/characterAsset.png");
  atlas.frame("characterbg", 768, 1366, titleBackdrop);
  atlas.frame("hand", 330, 330, [](Canvas& c) { titleHand(c, Who::Tivana, {110, 110}, {220, 300}, -0.5); });
  atlas.frame("ear1", 40, 70, [](Canvas& c) { earring(c, ui::kSky); });
  atlas.frame("ear2", 40, 70, [](Canvas& c) { earring(c, ui::kMint); });
  atlas.frame("hand2", 300, 260, [](Canvas& c) { titleHand(c, Who::Zuli, {170, 90}, {80, 240}, 0.5); });
  atlas.frame("frontBar", 768, 430, frontBar);
  atlas.frame("fontTivana", 263, 65, [](Canvas& c) { namePlate(c, "Tivana", ui::kLightPink); });
  atlas.frame("fontZuli", 168, 49, [](Canvas& c) { namePlate(c, "Zuli", Colour::hex(0xA8EDF5)); });
  // The pressed look is a frame of its own, with a name ending in 2, so both must keep the same
  // size. The moreGame pair works the same way.
  atlas.frame("Option1", 250, 90, [](Canvas& c) { wordButton(c, "Options", ui::kLilac, false); });
  atlas.frame("Option2", 250, 90, [](Canvas& c) { wordButton(c, "Options", ui::kLilac, true); });
  atlas.frame("moreGame1", 250, 70, [](Canvas& c) { wordButton(c, "More games", ui::kYellow, false); });
  atlas.frame("moreGame2", 250, 70, [](Canvas& c) { wordButton(c, "More games", ui::kYellow, true); });
  atlas.frame("facebook", 120, 110, [](Canvas& c) {
    glossyCircle(c, 60, 52, 48, Colour::hex(0xB8C6F0), false);
    drawIcon(c, Icon::Facebook, 60, 50, 60);
  });
  atlas.frame("kesto", 120, 110, [](Canvas& c) {
    glossyCircle(c, 60, 52, 48, ui::kMint, false);
    drawIcon(c, Icon::Globe, 60, 50, 62);
  });
  atlas.frame("tapsel", 444, 76, [](Canvas& c) {
    c.roundRect(4, 4, 436, 68, 34);
    c.fillThenStroke(ui::kWhite.withAlpha(0.9), ui::kPink, 5);
    title(c, "Tap a girl to start!", 222, 38, 34, ui::kHotPink, 400);
  });
}

// A lace band along a page's top edge (a flipped copy lines the bottom).
void lace(Canvas& c, const Colour& colour) {
  c.rect(0, 0, c.width(), c.height() - 30);
  c.fillVertical(colour.shade(-0.15), colour, 0, c.height() - 30);
  // Sixteen half circles of width 48 fill the 768. Angles 0 to pi are the lower half, so they hang
  // from the straight part into the 30 left free below it.
  for (int i = 0; i < 16; ++i) {
    c.arc(24 + i * 48, c.height() - 30, 24, 0, kPi);
    c.fill(colour);
    c.circle(24 + i * 48, c.height() - 40, 6);
    c.fill(ui::kWhite.withAlpha(0.8));
  }
}

void backButton(Canvas& c) {
  glossyBox(c, 4, 4, 92, 72, 24, ui::kLilac, false);
  c.polygon({{26, 38}, {56, 18}, {56, 30}, {76, 30}, {76, 46}, {56, 46}, {56, 58}});
  c.fillThenStroke(ui::kWhite, ui::kPurple, 3);
}

void optionsBackdrop(Canvas& c) {
  backdrop(c, Colour::hex(0xE8D4FA), Colour::hex(0xFFD6E8), 31);
  // The three headings are page heights plus kScreenTop, so they land at picture y 401, 501 and
  // 671. Anything the page places beside them has to use the same page heights.
  title(c, "Options", 384, 230 + kScreenTop, 70, ui::kPurple);
  title(c, "Volume", 384, 330 + kScreenTop, 44, ui::kHotPink);
  title(c, "Language", 384, 500 + kScreenTop, 44, ui::kHotPink);
}

void addOptionAtlases(Catalog& catalog) {
  AtlasEntry& option = catalog.atlas("assetMain/optionAsset.png");
  option.frame("bg", 768, 1366, optionsBackdrop);
  option.frame("updown", 768, 120, [](Canvas& c) { lace(c, ui::kLilac); });
  // Only an outline is drawn, so the middle stays clear. At 198 by 110 it is larger than the 150
  // by 70 language buttons and can surround either of them.
  option.frame("selectlanguage", 198, 110, [](Canvas& c) {
    c.roundRect(6, 6, 186, 98, 30);
    c.stroke(ui::kYellow, 10);
    twinkle(c, 20, 18, 16, ui::kYellow);
    twinkle(c, 178, 92, 12, ui::kYellow);
  });
  option.frame("thai", 150, 70, [](Canvas& c) { wordButton(c, "ไทย", ui::kMint, false); });
  option.frame("english", 150, 70, [](Canvas& c) { wordButton(c, "English", ui::kSky, false); });
  option.frame("reset", 351, 80, [](Canvas& c) { wordButton(c, "Reset settings", ui::kOrange, false); });
  option.frame("back", 100, 80, backButton);

  AtlasEntry& credits = catalog.atlas("assetMain/credits.png");
  credits.frame("back", 100, 80, backButton);
  credits.frame("credits", 308, 90, [](Canvas& c) { wordButton(c, "Credits", ui::kPink, false); });
  credits.frame("rates", 308, 90, [](Canvas& c) { wordButton(c, "Rate us", ui::kYellow, false); });
  credits.frame("prop", 768, 120, [](Canvas& c) { lace(c, Colour::hex(0x7B4A9E)); });
  // An invisible hot spot: only its size matters.
  credits.frame("newbut", 380, 42, [](Canvas&) {});

  AtlasEntry& slide = catalog.atlas("assetMain/OptionSlide.png");
  // The trough is 480 long and the coloured slide frame below is 465, so the filled part can lie
  // inside the trough's border.
  slide.frame("bgbar", 480, 30, [](Canvas& c) {
    c.roundRect(2, 2, 476, 26, 13);
    c.fillThenStroke(Colour::hex(0x8E6AA8), ui::kWhite, 3);
  });
  slide.frame("drag", 60, 60, [](Canvas& c) {
    glossyCircle(c, 30, 28, 26, ui::kWhite, false);
    c.heart(30, 28, 24);
    c.fill(ui::kPink);
  });
  slide.frame("slide", 465, 24, [](Canvas& c) {
    c.roundRect(1, 1, 463, 22, 11);
    c.fillVertical(ui::kLightPink, ui::kHotPink, 0, 24);
  });
}

}  // namespace

// Nothing is returned: the pictures and atlases are added to the catalog passed in, under the
// paths given here.
void addMainArt(Catalog& catalog) {
  catalog.picture("assetMain/newlogo.png", 512, 300, logo);
  catalog.picture("assetMain/loading.png", 768, 1366, loadingPicture);
  catalog.picture("assetMain/loading2.png", 768, 1366, waitPicture);
  catalog.picture("assetMain/credit_bg.png", 768, 1366, creditsPicture);
  addTitleAtlas(catalog);
  addCameraAtlas(catalog);
  addEffects(catalog);
  addCharacterAtlas(catalog);
  addOptionAtlases(catalog);
}

void addExitArt(Catalog& catalog) {
  catalog.picture("exitapp/exitbg_2.png", 564, 399, [](Canvas& c) {
    panel(c, 0, 0, 564, 399, ui::kPurple);
    title(c, "Leave the salon?", 282, 110, 48, ui::kPurple, 500);
    c.heart(282, 180, 40);
    c.fill(ui::kPink);
  });
  // The two buttons are separate pictures with the unpressed look only.
  catalog.picture("exitapp/exitresume_2.png", 212, 80, [](Canvas& c) { wordButton(c, "Resume", ui::kMint, false); });
  catalog.picture("exitapp/exitexit_2.png", 212, 80, [](Canvas& c) { wordButton(c, "Exit", ui::kPink, false); });
}

void addBuiltInArt(Catalog& catalog) {
  // The particle picture: a soft white star that the particle colours tint.
  catalog.builtInPicture("texture.png", 32, 32, [](Canvas& c) {
    c.circle(16, 16, 15);
    // The white fades to fully clear at radius 15, exactly where the circle ends, so no hard rim
    // shows and a pixel stays free on each side of the 32-wide picture.
    c.fillRadial(ui::kWhite.withAlpha(0.9), ui::kWhite.withAlpha(0), 16, 16, 15);
    twinkle(c, 16, 16, 15, ui::kWhite);
  });
}

}  // namespace artgen
