// The cut guide's pointer clips ask for a swipe: the tool they show moves
// across the clip, and every frame lies inside the hole of the step that
// shows it, so the player sees the whole stroke on the hair.
#include <gtest/gtest.h>

#include <string>

#include "tests/art/PackPictures.h"

namespace {

struct Placement {
  const char* clip;
  double x, y;
  bool mirrored;
  double holeX, holeY, holeWidth, holeHeight;
};

// The pointer of each stroke step, where the guide puts it (page units), and
// that step's hole.
constexpr Placement kPlacements[] = {
    {"cblue", 251.2, 209.35, false, 227, 130, 309, 230},   // cut the top
    {"cblue", 168.25, 612.95, false, 192, 376, 180, 344},  // cut the screen-left side
    {"cblue", 608.65, 612.95, true, 408, 376, 180, 344},   // cut the screen-right side
    {"cred", 355.25, 148.8, false, 227, 130, 309, 230},    // slide the top
};

struct Drawn {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  double middleX = 0;
};

// Where a frame draws anything, and the middle of its solid pixels.
Drawn drawnPart(const engine::Bitmap& frame) {
  Drawn drawn;
  long solid = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const uint8_t alpha = frame.pixel(x, y)[3];
      if (alpha == 0) continue;
      drawn.left = std::min(drawn.left, x);
      drawn.right = std::max(drawn.right, x + 1);
      drawn.top = std::min(drawn.top, y);
      drawn.bottom = std::max(drawn.bottom, y + 1);
      if (alpha == 255) {
        drawn.middleX += x;
        ++solid;
      }
    }
  }
  if (solid) drawn.middleX /= solid;
  return drawn;
}

std::string frameName(const char* clip, int frame) {
  std::string digits = std::to_string(frame);
  return clip + std::string(4 - digits.size(), '0') + digits;
}

}  // namespace

TEST(GuidePointers, EachFrameLiesInItsStepsHoleAndTheToolTravelsAcross) {
  for (const Placement& at : kPlacements) {
    double firstMiddle = -1, lastMiddle = -1;
    for (int frame = 0;; ++frame) {
      const engine::Bitmap picture = arttest::packFrame("guideSmallXML", frameName(at.clip, frame));
      if (picture.empty()) break;
      const Drawn drawn = drawnPart(picture);
      const double left = at.mirrored ? at.x - drawn.right : at.x + drawn.left;
      const double right = at.mirrored ? at.x - drawn.left : at.x + drawn.right;
      const std::string where = std::string(at.clip) + " frame " + std::to_string(frame) + " at x " + std::to_string(at.x);
      EXPECT_GE(left, at.holeX) << where;
      EXPECT_LE(right, at.holeX + at.holeWidth) << where;
      EXPECT_GE(at.y + drawn.top, at.holeY) << where;
      EXPECT_LE(at.y + drawn.bottom, at.holeY + at.holeHeight) << where;
      if (firstMiddle < 0) firstMiddle = drawn.middleX;
      lastMiddle = drawn.middleX;
    }
    ASSERT_GE(firstMiddle, 0) << at.clip;
    EXPECT_GT(lastMiddle - firstMiddle, 40) << at.clip << ": the tool does not move along a stroke";
  }
}
