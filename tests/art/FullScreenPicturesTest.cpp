// The full-screen pictures: every row of a backdrop shows the scene (a band
// left empty shows black on the page), and the captions printed on
// the options and credits backdrops lie in the rows that a 3:4 screen shows
// between the page's lace bands.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/art/PackPictures.h"

namespace {

// Full-screen pictures are drawn at page y -171; a 3:4 screen shows page rows
// 0 to 1024 and a 16:9 one the whole picture.
constexpr int kScreenTop = 171;
constexpr int kShortScreenRows = 1024;

struct Backdrop {
  std::string name;
  engine::Bitmap picture;
};

std::vector<Backdrop> backdrops() {
  std::vector<Backdrop> all;
  for (int d = 1; d <= 10; ++d) {
    const std::string path = "assetTravel/travel" + std::to_string(d) + ".png";
    all.push_back({path, arttest::packPicture(path)});
  }
  for (const char* path : {"assetMain/loading.png", "assetMain/loading2.png", "assetMain/credit_bg.png"}) {
    all.push_back({path, arttest::packPicture(path)});
  }
  all.push_back({"characterbg", arttest::packFrame("characterAssetXML", "characterbg")});
  all.push_back({"options bg", arttest::packFrame("optionAssetXML", "bg")});
  return all;
}

// What a pixel shows on the page, which is black behind every picture.
bool showsBlack(const uint8_t* p) {
  const int most = std::max({p[0], p[1], p[2]}) * p[3] / 255;
  return most < 12;
}

// Caption letters are bright and strongly coloured; the backdrops around
// them are pale (options) or dark (credits), and their twinkles greyish.
bool captionInk(const uint8_t* p) {
  const int most = std::max({p[0], p[1], p[2]});
  const int least = std::min({p[0], p[1], p[2]});
  return p[3] > 200 && most > 170 && most - least > 0.4 * most;
}

// The lowest row of a lace band that holds anything: the band hides the
// page down to there.
int bandDepth(const engine::Bitmap& band) {
  for (int y = band.height() - 1; y >= 0; --y) {
    for (int x = 0; x < band.width(); ++x) {
      if (band.pixel(x, y)[3] > 0) return y + 1;
    }
  }
  return 0;
}

}  // namespace

TEST(FullScreenPictures, NoRowOfABackdropShowsBlackAcrossTheScene) {
  for (const Backdrop& backdrop : backdrops()) {
    ASSERT_EQ(backdrop.picture.width(), 768) << backdrop.name;
    ASSERT_EQ(backdrop.picture.height(), 1366) << backdrop.name;
    std::vector<int> blackRows;
    for (int y = 0; y < backdrop.picture.height(); ++y) {
      int black = 0;
      for (int x = 0; x < backdrop.picture.width(); ++x) black += showsBlack(backdrop.picture.pixel(x, y)) ? 1 : 0;
      // A tree or a tower in front may break the band; a quarter of the row is a band.
      if (black * 4 >= backdrop.picture.width()) blackRows.push_back(y - kScreenTop);
    }
    EXPECT_TRUE(blackRows.empty()) << backdrop.name << ": " << blackRows.size() << " black rows from page y "
                                   << (blackRows.empty() ? 0 : blackRows.front());
  }
}

TEST(FullScreenPictures, CaptionsLieBetweenTheLaceBandsOfAShortScreen) {
  struct Page {
    const char* name;
    engine::Bitmap backdrop;
    engine::Bitmap band;
  };
  const Page pages[] = {
      {"options", arttest::packFrame("optionAssetXML", "bg"), arttest::packFrame("optionAssetXML", "updown")},
      {"credits", arttest::packPicture("assetMain/credit_bg.png"), arttest::packFrame("creditsXML", "prop")},
  };
  for (const Page& page : pages) {
    ASSERT_FALSE(page.backdrop.empty()) << page.name;
    const int depth = bandDepth(page.band);
    ASSERT_GT(depth, 0) << page.name;
    // Picture rows a short screen shows clear of its top and bottom bands.
    const int firstClear = kScreenTop + depth;
    const int lastClear = kScreenTop + kShortScreenRows - depth;
    int inkSeen = 0;
    std::vector<int> hiddenRows;
    for (int y = 0; y < page.backdrop.height(); ++y) {
      int ink = 0;
      for (int x = 0; x < page.backdrop.width(); ++x) ink += captionInk(page.backdrop.pixel(x, y)) ? 1 : 0;
      inkSeen += ink;
      if (ink > 0 && (y < firstClear || y >= lastClear)) hiddenRows.push_back(y - kScreenTop);
    }
    EXPECT_TRUE(hiddenRows.empty()) << page.name << ": caption letters on " << hiddenRows.size()
                                    << " rows a 3:4 screen hides, from page y "
                                    << (hiddenRows.empty() ? 0 : hiddenRows.front());
    EXPECT_GT(inkSeen, 2000) << page.name << " shows its captions";
  }
}

// On a 16:9 screen the title shows its backdrop down to the picture's last
// row, and the girls drawn on it go on below the bottom bar: straight down
// from each chest the picture keeps the colour of her top.
TEST(FullScreenPictures, TitleBodiesGoOnDownToTheBottomOfATallScreen) {
  const engine::Bitmap backdrop = arttest::packFrame("characterAssetXML", "characterbg");
  ASSERT_EQ(backdrop.height(), 1366);
  constexpr int kChestY = 700 + kScreenTop;
  for (int x : {200, 580}) {
    const uint8_t* chest = backdrop.pixel(x, kChestY);
    int lastOnTop = kChestY;
    for (int y = kChestY; y < backdrop.height(); ++y) {
      const uint8_t* p = backdrop.pixel(x, y);
      const int difference = std::abs(p[0] - chest[0]) + std::abs(p[1] - chest[1]) + std::abs(p[2] - chest[2]);
      if (difference > 30) break;
      lastOnTop = y;
    }
    EXPECT_EQ(lastOnTop, backdrop.height() - 1) << "the girl at x " << x << " ends at page y " << lastOnTop - kScreenTop;
  }
}
