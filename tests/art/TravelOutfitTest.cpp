// Each girl's outfit stands out from the destination behind it: the skirt,
// which the backdrop's ground surrounds, is of another colour than that
// ground.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "game/pages/travel/TravelLayout.h"
#include "tests/art/PackPictures.h"

namespace {

// The average colour of the outfit's lowest rows on the page, and of the
// backdrop under those very pixels.
struct SkirtAndGround {
  std::array<double, 3> skirt{};
  std::array<double, 3> ground{};
};

SkirtAndGround skirtAndGround(int character, int destination) {
  const engine::Bitmap outfit = arttest::packPicture("assetTravel/cha" + std::to_string(character) + "shirt" +
                                                     std::to_string(destination) + ".png");
  const engine::Bitmap backdrop = arttest::packPicture("assetTravel/travel" + std::to_string(destination) + ".png");
  const engine::Point at = game::travel::outfitAt(character, destination);
  const engine::Point behind = game::travel::kBackdropAt;
  constexpr int kLowestPageRow = 1024;  // the bottom of the shortest screen
  SkirtAndGround average;
  long count = 0;
  for (int y = 0; y < outfit.height(); ++y) {
    const int pageY = static_cast<int>(at.y) + y;
    if (pageY < kLowestPageRow - 120 || pageY >= kLowestPageRow) continue;
    for (int x = 0; x < outfit.width(); ++x) {
      const int pageX = static_cast<int>(at.x) + x;
      const int backX = pageX - static_cast<int>(behind.x), backY = pageY - static_cast<int>(behind.y);
      if (outfit.pixel(x, y)[3] < 255 || backX < 0 || backX >= backdrop.width()) continue;
      for (int k = 0; k < 3; ++k) {
        average.skirt[k] += outfit.pixel(x, y)[k];
        average.ground[k] += backdrop.pixel(backX, backY)[k];
      }
      ++count;
    }
  }
  for (int k = 0; k < 3 && count; ++k) {
    average.skirt[k] /= count;
    average.ground[k] /= count;
  }
  return average;
}

}  // namespace

TEST(TravelOutfits, EverySkirtStandsOutFromTheGroundBehindIt) {
  // Two colours this far apart (of 441 from black to white) read as two
  // things at a glance.
  constexpr double kApart = 60;
  for (int character : {1, 2}) {
    for (int destination = 1; destination <= game::travel::kDestinations; ++destination) {
      const SkirtAndGround colours = skirtAndGround(character, destination);
      double squares = 0;
      for (int k = 0; k < 3; ++k) squares += std::pow(colours.skirt[k] - colours.ground[k], 2);
      EXPECT_GT(std::sqrt(squares), kApart) << "character " << character << " at destination " << destination;
    }
  }
}
