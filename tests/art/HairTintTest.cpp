// The base hair colour turns into seven visibly different colours under the
// seven hair tints, for every named style and for the free cut's pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/bitmap/ColorTransform.h"
#include "engine/bitmap/PngFile.h"
#include "game/core/Face.h"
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
    paths.push_back("assetAllHair/hair" + std::string(style < 10 ? "0" : "") + std::to_string(style) + "color01.png");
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
