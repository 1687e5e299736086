// The review command leaves a few contact sheets of every pack folder, each a
// picture with something on it.
#include <gtest/gtest.h>

#include <ArtPackLocation.h>

#include <filesystem>
#include <map>

#include "engine/bitmap/PngFile.h"

namespace fs = std::filesystem;

TEST(ContactSheets, EveryPackFolderHasSheetsThatShowItsPictures) {
  std::map<std::string, int> sheetsByFolder;
  for (const auto& entry : fs::directory_iterator(TIVANA_ART_REVIEW_DIR)) {
    const std::string name = entry.path().stem().string();
    const auto picture = engine::readPngFile(entry.path().string());
    ASSERT_TRUE(picture) << name;
    long drawn = 0;
    for (int y = 0; y < picture->height(); y += 4) {
      for (int x = 0; x < picture->width(); x += 4) {
        const uint8_t* p = picture->pixel(x, y);
        // Count what is neither the white page nor the grey checkerboard.
        const bool background = p[0] == p[1] && p[1] == p[2] && (p[0] == 0xFF || p[0] == 0xCC || p[0] == 0xF4);
        drawn += background ? 0 : 1;
      }
    }
    EXPECT_GT(drawn, picture->width() * picture->height() / 16 / 25) << name;
    ++sheetsByFolder[name.substr(0, name.rfind('-'))];
  }
  int total = 0;
  for (const char* folder : {"assetMain", "exitapp", "assetTravel", "assetFace", "assetAllHair", "assetHair", "guide",
                             "assetColor", "assetMakeup", "assetNail"}) {
    EXPECT_GE(sheetsByFolder[folder], 1) << folder;
    total += sheetsByFolder[folder];
  }
  EXPECT_LE(total, 40);
}
