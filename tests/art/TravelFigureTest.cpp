// Each girl as the travel page puts her together from the pack's pictures,
// drawn over a solid test colour: the hair closes round the face, whatever
// the style, and the safari hat sits on the hair.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/pages/look/CutHair.h"
#include "game/pages/look/LookTables.h"
#include "game/pages/travel/TravelLayout.h"
#include "tests/art/PackPictures.h"
#include "tests/art/PageCoverage.h"

using arttest::Coverage;
using arttest::Placed;

namespace {

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Pictures placed on the travel page, with the decoded pixels they show.
class Layer {
 public:
  void add(engine::Bitmap picture, double x, double y, double scale) {
    pictures_.push_back({std::move(picture), x, y, scale});
  }
  const engine::Bitmap& first() const { return pictures_.front().pixels; }
  std::vector<Placed> placed() const {
    std::vector<Placed> all;
    for (const Picture& p : pictures_) all.push_back({&p.pixels, p.x, p.y, p.scale, p.scale});
    return all;
  }

 private:
  struct Picture {
    engine::Bitmap pixels;
    double x, y, scale;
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
  const auto& headNeed = arttest::describedNeed("hair00color01AXML");
  const auto& sideNeed = arttest::describedNeed("hair00color01BXML");
  const auto headAtlas = arttest::sizeOnlyAtlas(headNeed);
  const auto sideAtlas = arttest::sizeOnlyAtlas(sideNeed);
  const engine::Bitmap headPicture = arttest::packPicture(headNeed.picture);
  const engine::Bitmap sidePicture = arttest::packPicture(sideNeed.picture);
  game::CutHair cut = game::buildCutHair(headAtlas.get(), sideAtlas.get());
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
// lobes (the widest rows), and the column down the middle of the face.
struct HeadRows {
  int top, bottom, left, right, middle;
};

HeadRows headRows(const Layer& head) {
  const Placed at = head.placed().front();
  const Coverage cover({at}, static_cast<int>(at.x), static_cast<int>(at.y), at.picture->width(), at.picture->height());
  HeadRows rows{-1, -1, 0, 0, 0};
  int widest = 0;
  for (int y = cover.top(); y < cover.bottom(); ++y) {
    int left = cover.right(), right = cover.left() - 1;
    for (int x = cover.left(); x < cover.right(); ++x) {
      if (!cover.covered(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (right < left) continue;
    if (rows.top < 0) rows.top = y;
    if (right - left >= widest - 2) {
      if (right - left > widest) widest = right - left;
      rows.bottom = y;
      rows.left = left;
      rows.right = right;
    }
  }
  rows.middle = (rows.left + rows.right) / 2;
  return rows;
}

// The first spot where the test colour shows between the face and the hair:
// on a row of the head, a pixel that neither covers, with the bare head just
// inside it and hair further out on the same row.
std::optional<engine::Point> gapBesideTheFace(const Layer& head, const Layer& hair) {
  const HeadRows rows = headRows(head);
  const int margin = 120;
  const int left = rows.left - margin, width = rows.right - rows.left + 2 * margin;
  const int height = rows.bottom - rows.top + 1;
  const Coverage face(head.placed(), left, rows.top, width, height);
  const Coverage locks(hair.placed(), left, rows.top, width, height);
  const auto shows = [&](int x, int y) { return face.at(x, y) + locks.at(x, y) < 0.5; };
  for (int y = rows.top; y <= rows.bottom; ++y) {
    for (int step : {-1, 1}) {
      const int end = step < 0 ? left : left + width - 1;
      for (int x = rows.middle; x != end; x += step) {
        if (!shows(x, y)) continue;
        if (locks.covered(x - step, y)) break;  // the hair, not the face, ends here
        for (int out = x; out != end; out += step) {
          if (locks.covered(out, y)) return engine::Point{static_cast<double>(x), static_cast<double>(y)};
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

// Whether anything of a picture lies on its outer rows and columns, where
// the page would show it cut off straight.
bool touchesItsEdges(const engine::Bitmap& picture) {
  for (int x = 0; x < picture.width(); ++x) {
    if (picture.pixel(x, 0)[3] > 0 || picture.pixel(x, picture.height() - 1)[3] > 0) return true;
  }
  for (int y = 0; y < picture.height(); ++y) {
    if (picture.pixel(0, y)[3] > 0 || picture.pixel(picture.width() - 1, y)[3] > 0) return true;
  }
  return false;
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
    EXPECT_FALSE(touchesItsEdges(hat.first())) << "character " << character << ": the hat is cut off by its picture";
    for (const HairCase& hair : everyHair(character)) {
      EXPECT_GT(brimOnTheHair(hat, hair.hair), 0.95) << "character " << character << ", " << hair.name
                                                     << ": the brim floats above the hair";
    }
  }
}
