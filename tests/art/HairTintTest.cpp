// The base hair colour turns into seven visibly different colours under the
// seven hair tints, for every named style and for the free cut's pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/bitmap/ColorTransform.h"
#include "engine/bitmap/PngFile.h"
#include "game/core/Face.h"
#include "game/pages/look/LookNames.h"
#include "tests/art/RequiredArt.h"

namespace {

struct Mean {
  double r = 0, g = 0, b = 0;
};

// The mean colour of the clearly visible pixels: the hair itself.
Mean hairColour(const engine::Bitmap& picture) {
  Mean mean;
  double count = 0;
  for (int y = 0; y < picture.height(); y += 2) {
    for (int x = 0; x < picture.width(); x += 2) {
      const uint8_t* p = picture.pixel(x, y);
      if (p[3] < 200) continue;
      mean.r += p[0];
      mean.g += p[1];
      mean.b += p[2];
      ++count;
    }
  }
  if (count > 0) mean = {mean.r / count, mean.g / count, mean.b / count};
  return mean;
}

double distance(const Mean& a, const Mean& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

std::vector<std::string> hairPictures() {
  std::vector<std::string> paths;
  for (int style = 1; style <= 24; ++style) {
    paths.push_back("assetAllHair/hair" + game::look::twoDigits(style) + "color01.png");
  }
  paths.push_back("assetAllHair/hair00color01A.png");
  paths.push_back("assetAllHair/hair00color01B.png");
  return paths;
}

}  // namespace

TEST(HairTint, SevenTintsGiveSevenDifferentColours) {
  for (const std::string& path : hairPictures()) {
    SCOPED_TRACE(path);
    const auto picture = engine::readPngFile(arttest::packPath(path));
    ASSERT_TRUE(picture);
    std::vector<Mean> colours;
    for (int row = 0; row <= 6; ++row) {
      engine::Bitmap tinted = *picture;
      engine::applyColorTransform(tinted, game::Face::ctrans(row));
      colours.push_back(hairColour(tinted));
    }
    for (size_t a = 0; a < colours.size(); ++a) {
      for (size_t b = a + 1; b < colours.size(); ++b) {
        EXPECT_GT(distance(colours[a], colours[b]), 30) << "rows " << a << " and " << b;
      }
    }
  }
}

TEST(HairTint, BaseColourIsAMidBrownThatNoTintSaturates) {
  for (const std::string& path : hairPictures()) {
    const auto picture = engine::readPngFile(arttest::packPath(path));
    ASSERT_TRUE(picture) << path;
    const Mean base = hairColour(*picture);
    EXPECT_GT(base.r, base.b) << path;  // brown: red over blue
    for (double channel : {base.r, base.g, base.b}) {
      EXPECT_GT(channel, 30) << path;
      EXPECT_LT(channel, 200) << path;
    }
  }
}

namespace {

// The mean colour of a square of a picture.
Mean patchColour(const engine::Bitmap& picture, int left, int top, int side) {
  Mean mean;
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) {
      const uint8_t* p = picture.pixel(x, y);
      mean.r += p[0];
      mean.g += p[1];
      mean.b += p[2];
    }
  }
  const double count = side * side;
  return {mean.r / count, mean.g / count, mean.b / count};
}

}  // namespace

// The loading picture shows each girl as the title that follows it on a new
// game: in her first named style, tinted by her first hair colour.
TEST(HairTint, LoadingPictureShowsTheHairColoursOfTheFirstTitle) {
  const auto loading = engine::readPngFile(arttest::packPath("assetMain/loading.png"));
  ASSERT_TRUE(loading);
  struct Girl {
    const char* style;
    int colourRow;
    int left;  // where the loading picture shows the close-up's origin, at half size
  };
  // The middle of the crown, close-up (370, 180), clear of bands and flowers.
  constexpr int kCrownX = 370, kCrownY = 180;
  // A named-style picture starts at close-up (-109.7, -64).
  constexpr int kStyleLeft = 110, kStyleTop = 64;
  for (const Girl& girl : {Girl{"01", 3, 5}, Girl{"13", 5, 383}}) {
    SCOPED_TRACE(girl.style);
    auto style = engine::readPngFile(arttest::packPath("assetAllHair/hair" + std::string(girl.style) + "color01.png"));
    ASSERT_TRUE(style);
    engine::applyColorTransform(*style, game::Face::ctrans(girl.colourRow));
    const Mean title = patchColour(*style, kCrownX + kStyleLeft, kCrownY + kStyleTop, 40);
    const Mean shown = patchColour(*loading, girl.left + kCrownX / 2, 470 + kCrownY / 2, 20);
    EXPECT_LT(distance(title, shown), 20) << "title " << title.r << "," << title.g << "," << title.b << " loading "
                                         << shown.r << "," << shown.g << "," << shown.b;
  }
}
