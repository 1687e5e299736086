// assetTravel/: the travel bar with its ten destination cards, the ten
// destination scenes, and both characters' travel figures, outfits and
// accessories, drawn in close-up units at the travel page's 0.525.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/layout/TravelFigures.h"
#include "tools/artgen/Character.h"
#include "tools/artgen/Folders.h"
#include "tools/artgen/HairModel.h"
#include "tools/artgen/HandModel.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Palettes.h"
#include "tools/artgen/Scenery.h"
#include "tools/artgen/Ui.h"

namespace artgen {
namespace {

PageMap travelMap(Who who) { return who == Who::Tivana ? PageMap{0.525, {244.3, 135}} : PageMap{0.525, {162, 133}}; }

// Hand 0 holds fingers 0..4 and wears bracelet [0]; hand 1 the others. Each
// upper arm starts just under the corner of the top's shoulder, inside the
// picture of its hand, and the elbow lies on the line of the forearm that the
// bracelet gives: Tivana holds her elbows out beside her, Zuli crosses her
// forearms from elbows held low.
HandPose travelPose(Who who, int hand) {
  const game::layout::HandTable& table = game::layout::standardHands(characterNumber(who));
  HandPose pose;
  for (int i = 0; i < 5; ++i) pose.nails[i] = {table.nails[hand * 5 + i]};
  pose.bracelet = {hand == 0 ? table.secondBracelet : table.firstBracelet};
  if (who == Who::Tivana) {
    pose.elbow = hand == 0 ? Point{160, 650} : Point{622, 650};
    pose.shoulder = hand == 0 ? Point{274, 548} : Point{618, 548};
  } else {
    pose.elbow = hand == 0 ? Point{256, 745} : Point{444, 699};
    pose.shoulder = hand == 0 ? Point{206, 568} : Point{538, 562};
  }
  return pose;
}

void drawTravelHand(Canvas& c, Who who, int hand) {
  const CharacterLook& look = lookOf(who);
  drawHand(c, travelPose(who, hand), look.skin, look.skinShade);
}

// A little bunch of blossoms held in the hands at the blossom garden.
void blossomBunch(Canvas& c) {
  for (int i = 0; i < 7; ++i) {
    const double a = i * 2 * kPi / 7;
    c.circle(384 + std::cos(a) * 34, 575 + std::sin(a) * 26, 16);
    c.fillThenStroke(ui::kLightPink, ui::kPink, 2);
  }
  c.circle(384, 575, 12);
  c.fill(ui::kYellow);
}

struct OutfitColours {
  Colour top;
  Colour trim;
  Colour skirt;
  Colour pattern;
};

OutfitColours outfitColours(Who who, int destination) {
  static const uint32_t table[kDestinations][4] = {
      {0xFFD54F, 0xFFFFFF, 0xFFB74D, 0xFF7043}, {0xE53950, 0xFFFFFF, 0x3F51B5, 0xFFFFFF},
      {0x26A69A, 0xE0F2F1, 0x64B5F6, 0xFFFFFF}, {0x26C6DA, 0xFFF3E0, 0xD84315, 0xFFE0B2},
      {0xF8BBD0, 0xD81B60, 0xF06292, 0xFFFFFF}, {0x6D8B3A, 0x6D4C33, 0xA1887F, 0x6D4C33},
      {0xBA68C8, 0xFFFFFF, 0x9575CD, 0xFFF59D}, {0x4A148C, 0xFFD54F, 0x311B92, 0xFFD54F},
      {0x81C784, 0x33691E, 0xFF8A65, 0xDCEDC8}, {0xB3E5FC, 0xFFD54F, 0x81D4FA, 0xFFFFFF}};
  const uint32_t* row = table[destination - 1];
  // Zuli wears the same designs with top and skirt colours swapped; both
  // skirts stand out from the destination's ground.
  const Colour a = Colour::hex(row[0]);
  const Colour b = Colour::hex(row[2]);
  return {who == Who::Tivana ? a : b, Colour::hex(row[1]), who == Who::Tivana ? b : a, Colour::hex(row[3])};
}

// An outfit in close-up units: a top from the neckline and a skirt to the
// bottom of the tallest screen, dotted, striped or plain by destination.
void drawOutfit(Canvas& c, Who who, int destination) {
  const OutfitColours colours = outfitColours(who, destination);
  c.moveTo(120, 1080);
  c.lineTo(660, 1080);
  c.curveTo(760, 1400, 860, 1800, 900, 2040);
  c.lineTo(-120, 2040);
  c.curveTo(-80, 1800, 20, 1400, 120, 1080);
  c.closePath();
  c.fillThenStroke(colours.skirt, colours.skirt.shade(-0.35), 5);
  c.save();
  c.moveTo(120, 1080);
  c.lineTo(660, 1080);
  c.lineTo(900, 2040);
  c.lineTo(-120, 2040);
  c.closePath();
  c.clip();
  for (int row = 0; row < 10; ++row) {
    for (int col = 0; col < 12; ++col) {
      const double x = -100 + col * 90 + (row % 2) * 45;
      const double y = 1130 + row * 95;
      if (destination % 3 == 1) {
        c.circle(x, y, 16);
        c.fill(colours.pattern.withAlpha(0.85));
      } else if (destination % 3 == 2) {
        c.rect(-200, 1120 + row * 100, 1200, 30);
        c.fill(colours.pattern.withAlpha(0.5));
        break;
      } else if (col % 3 == 0) {
        twinkle(c, x, y, 18, colours.pattern.withAlpha(0.8));
      }
    }
  }
  c.restore();
  drawTop(c, colours.top, colours.trim, 1300);
  c.rect(110, 1060, 560, 36);
  c.fillThenStroke(colours.skirt.shade(-0.25), colours.skirt.shade(-0.45), 3);
}

// Earrings hanging from both ear lobes, one design per destination.
void drawEarrings(Canvas& c, int destination) {
  for (double x : {232.0, 548.0}) {
    const double y = 505;
    // Drawn large enough to read at the travel page's small scale.
    c.save();
    c.translate(x, y);
    c.scale(1.8, 1.8);
    c.translate(-x, -y);
    c.moveTo(x, y);
    c.lineTo(x, y + 30);
    c.stroke(ui::kYellow.shade(-0.2), 6);
    const Point gem{x, y + 62};
    switch (destination) {
      case 1: c.star(gem.x, gem.y, 34, 14, 5); c.fillThenStroke(Colour::hex(0xFF8A65), ui::kWhite, 3); break;
      case 2: c.circle(gem.x, gem.y, 24); c.fillThenStroke(Colour::hex(0xFFF8E1), Colour::hex(0xBCAAA4), 3); break;
      case 3: twinkle(c, gem.x, gem.y, 36, Colour::hex(0x90CAF9)); break;
      case 4: c.circle(gem.x, gem.y - 4, 32); c.stroke(ui::kYellow.shade(-0.1), 8); break;
      case 5: c.heart(gem.x, gem.y, 46); c.fillThenStroke(ui::kLightPink, ui::kPink, 3); break;
      case 7: c.star(gem.x, gem.y, 32, 13, 5); c.fillThenStroke(ui::kYellow, ui::kOrange, 3); break;
      case 8: c.polygon({{gem.x, gem.y - 34}, {gem.x + 22, gem.y}, {gem.x, gem.y + 34}, {gem.x - 22, gem.y}}); c.fillThenStroke(Colour::hex(0xE1F5FE), Colour::hex(0x7E57C2), 3); break;
      case 9: c.ellipse(gem.x, gem.y, 16, 34); c.fillThenStroke(Colour::hex(0x66BB6A), Colour::hex(0x2E7D32), 3); break;
      default: c.heart(gem.x, gem.y, 44); c.fillThenStroke(Colour::hex(0xCE93D8), ui::kWhite, 3); break;
    }
    c.restore();
  }
}

// A safari hat pulled down on the crown: its brim follows the top of the
// hair and sinks a little into it, all of it above the bottom of its picture
// (close-up y 53).
void drawHat(Canvas& c) {
  constexpr double kLeft = 232, kRight = 548, kLowest = 46, kBrimDepth = 32;
  constexpr int kSteps = 24;
  const Colour line = Colour::hex(0x8D6E4A);
  std::vector<Point> under, over;
  for (int i = 0; i <= kSteps; ++i) {
    const double x = kLeft + (kRight - kLeft) * i / kSteps;
    const double y = std::min(crownTopAt(x) + 14, kLowest);
    under.push_back({x, y});
    over.push_back({x, y - kBrimDepth - 10 * std::sin(kPi * i / kSteps)});
  }
  const auto brimTop = [&](double x) {
    const size_t i = static_cast<size_t>(std::lround((x - kLeft) / (kRight - kLeft) * kSteps));
    return over[std::min(i, over.size() - 1)].y;
  };
  // The crown, with a dark band round its foot.
  const auto crown = [&] {
    c.moveTo(278, brimTop(278) + 6);
    c.curveTo(274, -120, 320, -235, 390, -235);
    c.curveTo(460, -235, 506, -120, 502, brimTop(502) + 6);
    c.closePath();
  };
  crown();
  c.fillThenStroke(Colour::hex(0xE2C699), line, 6);
  c.save();
  crown();
  c.clip();
  c.rect(260, brimTop(390) - 50, 260, 56);
  c.fill(Colour::hex(0x6D4C33));
  c.restore();
  // The brim in front of it.
  c.moveTo(under.front().x, under.front().y);
  for (const Point& p : under) c.lineTo(p.x, p.y);
  c.curveTo(kRight + 14, under.back().y, kRight + 14, over.back().y, over.back().x, over.back().y);
  for (auto it = over.rbegin(); it != over.rend(); ++it) c.lineTo(it->x, it->y);
  c.curveTo(kLeft - 14, over.front().y, kLeft - 14, under.front().y, under.front().x, under.front().y);
  c.closePath();
  c.fillThenStroke(Colour::hex(0xD7B98A), line, 5);
}

void addFigures(Catalog& catalog, Who who) {
  const int k = characterNumber(who);
  const std::string cha = "cha" + std::to_string(k);
  const PageMap map = travelMap(who);
  const game::layout::TravelFigure& place = game::layout::travelFigure(k);
  const Point bodyCorner = place.body;
  const Point handCorner = place.hand;
  const Point hand2Corner = who == Who::Tivana ? place.hand : game::layout::kZuliSecondHand;
  AtlasEntry& figure = catalog.atlas("assetTravel/" + cha + "Travel.png");
  figure.frame("body", 720, 1000, [who, map, bodyCorner](Canvas& c) {
    enterCloseUp(c, bodyCorner, map);
    drawHead(c, who);
  });
  // Tivana's first hand layer holds both her hands, the second adds the
  // blossoms she holds at one destination; Zuli's hands cross, one per layer.
  figure.frame("hand", who == Who::Tivana ? 620 : 320, who == Who::Tivana ? 380 : 320, [who, handCorner](Canvas& c) {
    c.translate(-handCorner.x, -handCorner.y);
    drawTravelHand(c, who, 1);
    if (who == Who::Tivana) drawTravelHand(c, who, 0);
  });
  figure.frame("hand2", who == Who::Tivana ? 620 : 320, who == Who::Tivana ? 380 : 310, [who, hand2Corner](Canvas& c) {
    c.translate(-hand2Corner.x, -hand2Corner.y);
    drawTravelHand(c, who, 0);
    if (who == Who::Tivana) {
      drawTravelHand(c, who, 1);
      blossomBunch(c);
    }
  });
  for (int d = 1; d <= kDestinations; ++d) {
    const std::string n = std::to_string(d);
    const Point shirt = game::layout::outfitAt(k, d);
    catalog.picture("assetTravel/" + cha + "shirt" + n + ".png", who == Who::Tivana ? 640 : 744,
                    who == Who::Tivana ? 735 : 722, [who, d, map, shirt](Canvas& c) {
                      enterCloseUp(c, shirt, map);
                      drawOutfit(c, who, d);
                    });
    const Point ear = game::layout::accessoryAt(k, d);
    catalog.picture("assetTravel/" + cha + "earring" + n + ".png", 512, 200, [d, map, ear](Canvas& c) {
      enterCloseUp(c, ear, map);
      d == game::layout::kHeadwearDestination ? drawHat(c) : drawEarrings(c, d);
    });
  }
}

void destinationCard(Canvas& c, int destination) {
  c.roundRect(4, 4, 192, 212, 24);
  c.fillThenStroke(ui::kWhite, ui::kPink, 6);
  c.save();
  c.roundRect(14, 14, 172, 192, 18);
  c.clip();
  c.translate(14, 14);
  c.scale(172.0 / 768, 172.0 / 768);
  c.translate(0, -420);
  drawDestination(c, destination);
  c.restore();
  c.roundRect(24, 160, 152, 40, 18);
  c.fill(ui::kWhite.withAlpha(0.85));
  c.text(destinationName(destination), 100, 180, 24, ui::kHotPink, 140);
}

void travelBar(Canvas& c) {
  c.roundRect(0, 0, 768, 320, 40);
  c.fillVertical(Colour::hex(0xF8BBD0), Colour::hex(0xF06292), 0, 279, true);
  c.stroke(ui::kWhite, 6);
  c.roundRect(72, 27, 626, 236, 22);
  c.fill(Colour::hex(0xFFF0F6));
  drawIcon(c, Icon::Plane, 40, 40, 50);
}

void arrowTab(Canvas& c, bool pressed) {
  glossyBox(c, 2, 2, 52, 76, 18, ui::kLilac, pressed);
  const double y = pressed ? 42 : 38;
  c.polygon({{14, y}, {40, y - 20}, {40, y + 20}});
  c.fillThenStroke(ui::kWhite, ui::kPurple, 3);
}

}  // namespace

void addTravelArt(Catalog& catalog) {
  AtlasEntry& bar = catalog.atlas("assetTravel/travelAsset.png");
  bar.frame("bottomBar", 768, 279, travelBar);
  bar.frame("arrow0", 56, 80, [](Canvas& c) { arrowTab(c, false); });
  bar.frame("arrow1", 56, 80, [](Canvas& c) { arrowTab(c, true); });
  for (int d = 1; d <= kDestinations; ++d) {
    bar.frame("allP" + std::to_string(d - 1), 200, 220, [d](Canvas& c) { destinationCard(c, d); });
    catalog.picture("assetTravel/travel" + std::to_string(d) + ".png", 768, 1366, [d](Canvas& c) { drawDestination(c, d); });
  }
  addFigures(catalog, Who::Tivana);
  addFigures(catalog, Who::Zuli);
}

}  // namespace artgen
