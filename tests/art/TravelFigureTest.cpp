// Each girl as the travel page puts her together from the pack's pictures,
// drawn over a solid test colour: the hair closes round the face, whatever
// the style, and the safari hat sits on the hair.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/pages/look/CutHair.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/look/LookTables.h"
#include "game/pages/travel/TravelLayout.h"
#include "tests/art/PackPictures.h"
#include "tests/art/PageCoverage.h"

using arttest::Coverage;
using arttest::Placed;

namespace {

using game::look::twoDigits;

// Pictures placed on the travel page, with the decoded pixels they show.
class Layer {
 public:
  void add(engine::Bitmap picture, double x, double y, double scale, double direction = 1, double radians = 0) {
    pictures_.push_back({std::move(picture), x, y, scale, direction, radians});
  }
  const engine::Bitmap& first() const { return pictures_.front().pixels; }
  std::vector<Placed> placed() const {
    std::vector<Placed> all;
    for (const Picture& p : pictures_) all.push_back({&p.pixels, p.x, p.y, p.scale * p.direction, p.scale, p.radians});
    return all;
  }

 private:
  struct Picture {
    engine::Bitmap pixels;
    double x, y, scale, direction, radians;
  };
  std::vector<Picture> pictures_;
};

Layer body(int character) {
  Layer layer;
  const engine::Point at = game::travel::travelLayout(character).body;
  layer.add(arttest::packFrame("cha" + std::to_string(character) + "TravelXML", "body"), at.x, at.y, 1);
  return layer;
}

Layer namedStyle(int character, int style) {
  const game::HairPlacement& hair = game::travel::travelLayout(character).hair;
  Layer layer;
  layer.add(arttest::packPicture("assetAllHair/hair" + twoDigits(style) + "color01.png"), hair.namedStyleAt.x,
            hair.namedStyleAt.y, hair.namedStyleScale);
  return layer;
}

// The free cut at these levels: the pieces and the frames the game's own
// rules show, cut out of the two cut-hair pictures.
Layer freeCut(int character, const std::array<int, 6>& levels) {
  const arttest::CutHairPack pack = arttest::cutHairPack();
  const engine::Bitmap& headPicture = pack.headPicture;
  const engine::Bitmap& sidePicture = pack.sidePicture;
  game::CutHair cut = game::buildCutHair(pack.headAtlas.get(), pack.sideAtlas.get());
  game::applyCutLevels(cut, levels);
  const game::HairPlacement& hair = game::travel::travelLayout(character).hair;
  Layer layer;
  const auto place = [&](const engine::Image& piece, const engine::Bitmap& picture) {
    if (!piece.visible() || !piece.texture()) return;
    layer.add(arttest::frameBitmap(picture, *piece.texture()), hair.cutGroupAt.x + hair.cutGroupScale * piece.x(),
              hair.cutGroupAt.y + hair.cutGroupScale * piece.y(), hair.cutGroupScale * piece.scaleX());
  };
  for (const auto& piece : cut.left) place(*piece, sidePicture);
  for (const auto& piece : cut.right) place(*piece, sidePicture);
  for (const auto& piece : cut.head) place(*piece, headPicture);
  place(*cut.cap, headPicture);
  return layer;
}

// The rows of the bare head from the top of the forehead down to the ear
// lobes (the widest rows), the lowest row of the neck above the shoulders
// (where it starts to widen into the neckline), and the column down the
// middle of the face.
struct HeadRows {
  int top, bottom, left, right, middle, neck;
};

HeadRows headRows(const Layer& head) {
  const Placed at = head.placed().front();
  const Coverage cover({at}, static_cast<int>(at.x), static_cast<int>(at.y), at.picture->width(), at.picture->height());
  HeadRows rows{-1, -1, 0, 0, 0, 0};
  int widest = 0;
  std::vector<int> widths(cover.bottom() - cover.top(), 0);
  for (int y = cover.top(); y < cover.bottom(); ++y) {
    int left = cover.right(), right = cover.left() - 1;
    for (int x = cover.left(); x < cover.right(); ++x) {
      if (!cover.covered(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (right < left) continue;
    if (rows.top < 0) rows.top = y;
    widths[y - cover.top()] = right - left;
    if (right - left >= widest - 2) {
      if (right - left > widest) widest = right - left;
      rows.bottom = y;
      rows.left = left;
      rows.right = right;
    }
  }
  rows.middle = (rows.left + rows.right) / 2;
  int narrowest = widest;
  for (rows.neck = rows.bottom; rows.neck + 1 < cover.bottom(); ++rows.neck) {
    const int width = widths[rows.neck + 1 - cover.top()];
    narrowest = std::min(narrowest, width);
    if (width > narrowest * 13 / 10) break;
  }
  return rows;
}

// The first spot where the test colour shows between the face and the hair:
// on a row of the head, a pixel that neither covers, with the bare head just
// inside it and hair further out on the same row. Below the ear lobes, beside
// the jaw and the neck, only where that hair goes on falling (it covers the
// same column a little lower), not beside the tips of hair cut short there.
std::optional<engine::Point> gapBesideTheFace(const Layer& head, const Layer& hair) {
  const HeadRows rows = headRows(head);
  const int margin = 120, falling = 8;
  const int left = rows.left - margin, width = rows.right - rows.left + 2 * margin;
  const int height = rows.neck - rows.top + 1 + falling;
  const Coverage face(head.placed(), left, rows.top, width, height);
  const Coverage locks(hair.placed(), left, rows.top, width, height);
  const auto shows = [&](int x, int y) { return face.at(x, y) + locks.at(x, y) < 0.5; };
  for (int y = rows.top; y <= rows.neck; ++y) {
    for (int step : {-1, 1}) {
      const int end = step < 0 ? left : left + width - 1;
      for (int x = rows.middle; x != end; x += step) {
        if (!shows(x, y)) continue;
        if (locks.covered(x - step, y)) break;  // the hair, not the face, ends here
        for (int out = x; out != end; out += step) {
          if (!locks.covered(out, y)) continue;
          if (y <= rows.bottom || locks.covered(out, y + falling)) {
            return engine::Point{static_cast<double>(x), static_cast<double>(y)};
          }
          break;
        }
        break;
      }
    }
  }
  return std::nullopt;
}

struct HairCase {
  std::string name;
  Layer hair;
};

std::vector<HairCase> everyHair(int character) {
  std::vector<HairCase> cases;
  for (int style = 1; style <= 24; ++style) cases.push_back({"style " + twoDigits(style), namedStyle(character, style)});
  const std::array<int, 6> cuts[] = {{1, 1, 1, 1, 1, 1}, {5, 5, 6, 6, 6, 6}, {3, 2, 4, 3, 2, 5}, {1, 4, 6, 1, 5, 6}};
  for (const auto& levels : cuts) {
    std::string name = "free cut ";
    for (int level : levels) name += std::to_string(level);
    cases.push_back({name, freeCut(character, levels)});
  }
  return cases;
}

}  // namespace

TEST(TravelFigure, NoTestColourShowsBetweenTheFaceAndTheHair) {
  for (int character : {1, 2}) {
    const Layer head = body(character);
    ASSERT_FALSE(head.first().empty());
    for (const HairCase& hair : everyHair(character)) {
      const auto gap = gapBesideTheFace(head, hair.hair);
      EXPECT_FALSE(gap) << "character " << character << ", " << hair.name << ": the test colour shows at page ("
                        << gap->x << ", " << gap->y << ")";
    }
  }
}

namespace {

// The safari hat worn at destination 6, on the page.
Layer safariHat(int character) {
  Layer layer;
  const engine::Point at = game::travel::accessoryAt(character, 6);
  layer.add(arttest::packPicture("assetTravel/cha" + std::to_string(character) + "earring6.png"), at.x, at.y, 1);
  return layer;
}

// The points on a placed picture's outer rows and columns where it draws
// something that `cover` leaves showing.
std::vector<engine::Point> uncoveredEdge(const Placed& at, const Coverage& cover) {
  std::vector<engine::Point> cut;
  const engine::Bitmap& picture = *at.picture;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const bool edge = x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
      if (!edge || picture.pixel(x, y)[3] < 128) continue;
      const int pageX = static_cast<int>(at.x) + x, pageY = static_cast<int>(at.y) + y;
      if (!cover.covered(pageX, pageY)) cut.push_back({static_cast<double>(pageX), static_cast<double>(pageY)});
    }
  }
  return cut;
}

// Of the columns across the middle of the hat, the share where hair lies
// right under the hat's lowest pixel.
double brimOnTheHair(const Layer& hat, const Layer& hair) {
  const Placed at = hat.placed().front();
  const int left = static_cast<int>(at.x), top = static_cast<int>(at.y);
  const Coverage brim({at}, left, top, at.picture->width(), at.picture->height() + 4);
  const Coverage locks(hair.placed(), left, top, at.picture->width(), at.picture->height() + 4);
  std::vector<int> lowest;  // by column, -1 where the hat is not
  for (int x = brim.left(); x < brim.right(); ++x) {
    int bottom = -1;
    for (int y = brim.top(); y < brim.bottom(); ++y) bottom = brim.covered(x, y) ? y : bottom;
    lowest.push_back(bottom);
  }
  const auto first = std::find_if(lowest.begin(), lowest.end(), [](int y) { return y >= 0; });
  const auto last = std::find_if(lowest.rbegin(), lowest.rend(), [](int y) { return y >= 0; }).base();
  if (first >= last) return 0;
  const long span = last - first;
  int resting = 0, columns = 0;
  for (auto it = first + span / 10; it < last - span / 10; ++it) {
    if (*it < 0) continue;
    const int x = brim.left() + static_cast<int>(it - lowest.begin());
    ++columns;
    resting += locks.covered(x, *it + 2) ? 1 : 0;
  }
  return columns ? static_cast<double>(resting) / columns : 0;
}

}  // namespace

TEST(TravelFigure, SafariHatRestsWholeOnTheHair) {
  for (int character : {1, 2}) {
    const Layer hat = safariHat(character);
    ASSERT_FALSE(hat.first().empty());
    const Coverage nothing({}, 0, 0, 0, 0);
    EXPECT_TRUE(uncoveredEdge(hat.placed().front(), nothing).empty())
        << "character " << character << ": the hat is cut off by its picture";
    for (const HairCase& hair : everyHair(character)) {
      EXPECT_GT(brimOnTheHair(hat, hair.hair), 0.95) << "character " << character << ", " << hair.name
                                                     << ": the brim floats above the hair";
    }
  }
}

namespace {

struct ArmPicture {
  std::string frame;
  engine::Point at;
  std::vector<int> sides;  // -1: the arm of the screen-left shoulder, 1: the other
};

std::vector<ArmPicture> armPictures(int character) {
  const engine::Point hand = game::travel::travelLayout(character).hand;
  if (character == 1) return {{"hand", hand, {-1, 1}}, {"hand2", hand, {-1, 1}}};
  return {{"hand", hand, {1}}, {"hand2", game::travel::kZuliSecondHand, {-1}}};
}

// The outline of the top's shoulders and upper sides on the page: the edge
// pixels of the outfit outside its middle, from its top down 120 rows.
std::vector<engine::Point> shoulderLine(const Coverage& outfit, int side) {
  int top = -1, left = outfit.right(), right = outfit.left();
  for (int y = outfit.top(); y < outfit.bottom() && top < 0; ++y) {
    for (int x = outfit.left(); x < outfit.right(); ++x) top = outfit.covered(x, y) ? y : top;
  }
  for (int x = outfit.left(); x < outfit.right(); ++x) {
    if (!outfit.covered(x, top + 150)) continue;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  const int middle = (left + right) / 2, halfMiddle = (right - left) / 4;
  std::vector<engine::Point> line;
  for (int y = top; y < top + 120; ++y) {
    for (int x = outfit.left(); x < outfit.right(); ++x) {
      if ((x - middle) * side < halfMiddle || !outfit.covered(x, y)) continue;
      const bool edge = !outfit.covered(x - 1, y) || !outfit.covered(x + 1, y) || !outfit.covered(x, y - 1);
      if (edge) line.push_back({static_cast<double>(x), static_cast<double>(y)});
    }
  }
  return line;
}

}  // namespace

// The ten nails at their rows of the hand table, in the shortest bare nail:
// a fingertip may reach its picture's edge only under its nail.
Layer nails(int character) {
  const engine::Bitmap nail = arttest::packFrame("nailAllXML", "nail60");
  Layer layer;
  for (const game::look::HandRow& row : game::look::standardHands(character).nails) {
    layer.add(nail, row.x, row.y, row.scalePercent / 100, row.direction, row.degrees * game::look::kDegreesToRadians);
  }
  return layer;
}

TEST(TravelFigure, EveryArmIsWholeAndStartsAtItsShoulder) {
  for (int character : {1, 2}) {
    const std::string atlas = "cha" + std::to_string(character) + "TravelXML";
    const Layer fingertips = nails(character);
    for (const ArmPicture& arm : armPictures(character)) {
      SCOPED_TRACE("character " + std::to_string(character) + ", " + arm.frame);
      Layer layer;
      layer.add(arttest::packFrame(atlas, arm.frame), arm.at.x, arm.at.y, 1);
      ASSERT_FALSE(layer.first().empty());
      const Placed picture = layer.placed().front();
      const Coverage underNails(fingertips.placed(), static_cast<int>(arm.at.x) - 1, static_cast<int>(arm.at.y) - 1,
                                picture.picture->width() + 2, picture.picture->height() + 2);
      const auto cut = uncoveredEdge(picture, underNails);
      EXPECT_TRUE(cut.empty()) << "the arm is cut off by its picture at " << cut.size() << " points, first at page ("
                               << cut.front().x << ", " << cut.front().y << ")";
      for (int destination = 1; destination <= game::travel::kDestinations; ++destination) {
        const engine::Point shirtAt = game::travel::outfitAt(character, destination);
        Layer outfit;
        outfit.add(arttest::packPicture("assetTravel/cha" + std::to_string(character) + "shirt" +
                                        std::to_string(destination) + ".png"),
                   shirtAt.x, shirtAt.y, 1);
        const Placed shirt = outfit.placed().front();
        const Coverage top({shirt}, static_cast<int>(shirt.x), static_cast<int>(shirt.y), shirt.picture->width(),
                           shirt.picture->height());
        const Coverage arms(layer.placed(), top.left(), top.top(), top.right() - top.left(), top.bottom() - top.top());
        for (int side : arm.sides) {
          const auto line = shoulderLine(top, side);
          const bool touches = std::any_of(line.begin(), line.end(), [&](const engine::Point& p) {
            return arms.covered(static_cast<int>(p.x), static_cast<int>(p.y));
          });
          EXPECT_TRUE(touches) << "destination " << destination << ": the arm on the "
                               << (side < 0 ? "screen-left" : "screen-right") << " misses its shoulder";
        }
      }
    }
  }
}
