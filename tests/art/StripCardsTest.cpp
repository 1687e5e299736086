// The nail page's strip cards: every ring, bracelet and sticker stands out
// from the card it lies on, the white ones too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/art/PackPictures.h"

namespace {

// How far apart two colours look: the distance of their RGB values.
double colourDistance(const uint8_t* a, const uint8_t* b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// How many pixels inside the card's border clearly differ from the card.
int standingOut(const engine::Bitmap& card) {
  const int inset = 12;
  const uint8_t* paper = card.pixel(card.width() / 2, 8);
  int count = 0;
  for (int y = inset; y < card.height() - inset; ++y) {
    for (int x = inset; x < card.width() - inset; ++x) {
      count += colourDistance(card.pixel(x, y), paper) > 100 ? 1 : 0;
    }
  }
  return count;
}

}  // namespace

TEST(StripCards, EveryDecorationStandsOutFromItsCard) {
  struct Strip {
    const char* description;
    int items;
  };
  for (const Strip& strip : {Strip{"nailTool3XML", 11}, Strip{"nailTool4XML", 11}, Strip{"nailTool5XML", 10}}) {
    for (const char* state : {"nailtoola", "nailtoolb"}) {
      std::vector<int> counts;
      for (int n = 0; n < strip.items; ++n) {
        const engine::Bitmap card = arttest::packFrame(strip.description, state + std::to_string(n));
        ASSERT_FALSE(card.empty()) << strip.description << " " << state << n;
        counts.push_back(standingOut(card));
      }
      std::vector<int> sorted = counts;
      std::sort(sorted.begin(), sorted.end());
      const int median = sorted[sorted.size() / 2];
      for (int n = 0; n < strip.items; ++n) {
        EXPECT_GT(counts[n], median * 2 / 5) << strip.description << " " << state << n << ": " << counts[n]
                                         << " pixels stand out, against " << median << " on most cards";
      }
    }
  }
}
