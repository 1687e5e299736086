// The 24 named styles, which the style book asks the player to recognise,
// each have an outline of their own, drawn whole inside its picture and the
// screen of the title.
#include <gtest/gtest.h>

#include "game/pages/look/LookNames.h"
#include "tests/art/PackPictures.h"

namespace {

using game::look::twoDigits;

// The title shows the girl on the right with her style's picture from page
// x 379.45 at 0.406, so a 768-wide screen ends 957 pixels into the picture.
constexpr int kColumnsShownOnTheRight = 957;

// Whether the style draws on its picture's border, or where the title's
// screen cuts it off.
bool cutOff(const engine::Bitmap& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const bool border = x == 0 || y == 0 || x >= kColumnsShownOnTheRight - 1 || y == picture.height() - 1;
      if (border && picture.pixel(x, y)[3] > 0) return true;
    }
  }
  return false;
}

// Where a named-style picture holds hair, on a grid of 4 x 4 pixel cells.
std::vector<bool> silhouette(const engine::Bitmap& picture) {
  std::vector<bool> cells;
  for (int y = 0; y + 4 <= picture.height(); y += 4) {
    for (int x = 0; x + 4 <= picture.width(); x += 4) {
      int opaque = 0;
      for (int dy = 0; dy < 4; ++dy) {
        for (int dx = 0; dx < 4; ++dx) opaque += picture.pixel(x + dx, y + dy)[3] > 128 ? 1 : 0;
      }
      cells.push_back(opaque >= 8);
    }
  }
  return cells;
}

// The share of the two outlines' joint area that only one of them covers.
double outlineDifference(const std::vector<bool>& a, const std::vector<bool>& b) {
  int either = 0, one = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    either += a[i] || b[i] ? 1 : 0;
    one += a[i] != b[i] ? 1 : 0;
  }
  return either ? static_cast<double>(one) / either : 0;
}

}  // namespace

// Styles told apart only by their colours or inner lines measure well below
// this; two with a tail, bun, braid or curls of their own, or sides of
// another length, measure above it. A side's bands join without gaps, so
// two cuts differ only by where their hair ends.
constexpr double kClearMargin = 0.15;

TEST(StyleSilhouettes, EveryTwoNamedStylesDifferInOutline) {
  std::vector<std::vector<bool>> outlines;
  for (int style = 1; style <= 24; ++style) {
    const engine::Bitmap picture = arttest::packPicture("assetAllHair/hair" + twoDigits(style) + "color01.png");
    ASSERT_FALSE(picture.empty()) << style;
    EXPECT_FALSE(cutOff(picture)) << "style " << twoDigits(style) << " is cut off by its picture or the title's screen";
    outlines.push_back(silhouette(picture));
  }
  for (int a = 0; a < 24; ++a) {
    for (int b = a + 1; b < 24; ++b) {
      const double difference = outlineDifference(outlines[a], outlines[b]);
      EXPECT_GT(difference, kClearMargin) << "styles " << twoDigits(a + 1) << " and " << twoDigits(b + 1);
    }
  }
}
