/*
 * Checks colour changes, premultiplying, pixel hits and rectangle overlap on tiny bitmaps whose
 * results can be worked out by hand. The table-driven tests walk an array of cases and print the
 * case's label or position when one fails. Colours are written as 0xAARRGGBB, but a pixel's bytes
 * lie in the order red, green, blue, alpha, so index 3 is the alpha. The bitmap sharing test is
 * one running story, and its steps depend on their order.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/bitmap/BitmapHitTest.h"
#include "engine/bitmap/ColorTransform.h"

namespace {

using engine::Bitmap;
using engine::ColorTransform;

struct ColourCase {
  const char* what;
  // Four multipliers, then four offsets, each in the order alpha, red, green, blue.
  ColorTransform transform;
  uint32_t before;  // 0xAARRGGBB
  uint32_t after;
};

// The hair tints and the darkening row of the game, on a half-transparent
// pixel: the alpha stays and the colours are not divided by it.
TEST(ColourRows, ChangeAStraightAlphaPixelWithClamping) {
  // 0x80C8641E is alpha 128, red 200, green 100, blue 30. The warm tint gives 200 + 120 = 320, cut
  // to 255, then 190 (BE) and 70 (46). In the rounding row alpha and red are 101 * 0.5 = 50.5, so
  // 51 (33), and blue is 153 * 1.5 = 229.5, so 230 (E6). The last row shows the offset added after
  // multiplying: 200 * 0.5 + 10 = 110 (6E).
  const ColourCase cases[] = {
      {"identity", {1, 1, 1, 1, 0, 0, 0, 0}, 0x80C8641E, 0x80C8641E},
      {"warm tint, red clamps at 255", {1, 1, 1, 1, 0, 120, 90, 40}, 0x80C8641E, 0x80FFBE46},
      {"darker, blue clamps at 0", {1, 1, 1, 1, 0, -80, -80, -80}, 0x80C8641E, 0x80781400},
      {"all offsets 255 make white", {1, 1, 1, 1, 255, 255, 255, 255}, 0x00000000, 0xFFFFFFFF},
      {"title darkening", {1, 1, 1, 1, 0, -60, -60, -60}, 0xFFC8641E, 0xFF8C2800},
      {"multipliers round half up", {0.5, 0.5, 2, 1.5, 0, 0, 0, 0}, 0x65650A99, 0x333314E6},
      {"multiplier and offset together", {1, 0.5, 1, 1, -28, 10, 0, 0}, 0x80C8641E, 0x646E641E},
  };
  for (const auto& c : cases) {
    Bitmap bitmap(1, 1, c.before);
    engine::applyColorTransform(bitmap, c.transform);
    EXPECT_EQ(bitmap.argbAt(0, 0), c.after) << c.what << ": " << std::hex << bitmap.argbAt(0, 0);
  }
}

TEST(ColourArea, ChangesOnlyThePixelsOfTheRectangleCutToTheBitmap) {
  Bitmap bitmap(4, 3, 0xFF102030);
  const ColorTransform brighter{1, 1, 1, 1, 0, 16, 16, 16};
  // The area would reach to x 7 and y 6; cut to the 4 x 3 bitmap it leaves columns 2 and 3 of rows
  // 1 and 2.
  engine::applyColorTransform(bitmap, brighter, engine::PixelArea{2, 1, 5, 5});
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool inside = x >= 2 && y >= 1;
      EXPECT_EQ(bitmap.argbAt(x, y), inside ? 0xFF203040u : 0xFF102030u) << x << "," << y;
    }
  }
  // This area ends at -5 on both axes, so nothing of it is left after cutting and no pixel may
  // change.
  engine::applyColorTransform(bitmap, brighter, engine::PixelArea{-10, -10, 5, 5});
  EXPECT_EQ(bitmap.argbAt(0, 0), 0xFF102030u);
}

// A loaded picture is premultiplied in place and goes to the GPU as that
// one copy; a straight one goes as a premultiplied copy and stays straight.
TEST(BitmapPixels, PremultipliedOnceInPlaceAndSharedWithTheGpuUntilWritten) {
  Bitmap straight(2, 1, 0x80C8641E);
  straight.pixel(1, 0)[3] = 0xFF;
  const auto copied = straight.gpuPixels();
  EXPECT_EQ(straight.argbAt(0, 0), 0x80C8641Eu) << "a straight bitmap stays straight";
  EXPECT_NE(copied->data(), std::as_const(straight).pixels().data());

  Bitmap ready = straight;
  ready.premultiply();
  // The second call must do nothing: red 200 becomes 200 * 128 / 255 = 100 (64), and multiplying
  // again would make it 50.
  ready.premultiply();
  EXPECT_TRUE(ready.premultiplied());
  EXPECT_EQ(ready.argbAt(0, 0), 0x8064320Fu) << "colours times 128/255, rounded, once";
  EXPECT_EQ(ready.argbAt(1, 0), 0xFFC8641Eu) << "an opaque pixel keeps its colour";
  // Compares contents, not addresses: the copy made for the GPU and the change in place must round
  // alike.
  EXPECT_EQ(*copied, std::as_const(ready).pixels());
  EXPECT_EQ(straight.argbAt(0, 0), 0x80C8641Eu) << "a copy has pixels of its own";

  const auto shared = ready.gpuPixels();
  EXPECT_EQ(shared->data(), std::as_const(ready).pixels().data()) << "no second copy for the GPU";
  // Writing after sharing must give the bitmap pixels of its own, or a picture already handed over
  // would change.
  ready.pixel(0, 0)[0] = 1;
  EXPECT_EQ((*shared)[0], 0x64) << "what the GPU was given does not change with the bitmap";
  ready.dispose();
  EXPECT_EQ((*shared)[4], 0xC8) << "nor goes with it";
}

// A picture whose left half is clear and right half solid, 4 x 2.
Bitmap halfSolid() {
  Bitmap bitmap(4, 2, 0xFF000000);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) bitmap.pixel(x, y)[3] = 0;
  }
  return bitmap;
}

struct HitCase {
  const char* what;
  engine::PixelPoint zoneAt;
  engine::PixelPoint cursorAt;
  uint8_t zoneThreshold;
  bool hit;
};

TEST(BitmapHit, SolidPixelsInCommonAtThePlacedPoints) {
  const Bitmap zone = halfSolid();
  const Bitmap cursor(1, 1, 0xFF000000);
  // The zone placed at 10, 20 covers x 10 to 13 and y 20 to 21, and only columns 12 and 13 are
  // solid. With the placement at -3, -1 the cursor at 0, 0 meets the zone's pixel 3, 1, its last
  // solid one.
  const HitCase cases[] = {
      {"on the solid half", {10, 20}, {12, 20}, 255, true},
      {"on the clear half", {10, 20}, {11, 21}, 1, false},
      {"clear pixels count at threshold 0", {10, 20}, {11, 21}, 0, true},
      {"last solid pixel", {10, 20}, {13, 21}, 255, true},
      {"just right of the picture", {10, 20}, {14, 21}, 255, false},
      {"just below the picture", {10, 20}, {13, 22}, 255, false},
      {"negative placement", {-3, -1}, {0, 0}, 255, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::bitmapsHit(zone, c.zoneAt, c.zoneThreshold, cursor, c.cursorAt, 255), c.hit) << c.what;
  }
}

TEST(BitmapHit, AlphaThresholdIsTheLeastSolidAlpha) {
  const Bitmap halfTransparent(3, 3, 0x80FFFFFF);
  const Bitmap square(2, 2, 0xFF000000);
  // The two pictures share the single pixel 2, 2, so its alpha of 0x80 alone decides.
  EXPECT_TRUE(engine::bitmapsHit(halfTransparent, {0, 0}, 0x80, square, {2, 2}, 0xFF));
  EXPECT_FALSE(engine::bitmapsHit(halfTransparent, {0, 0}, 0x81, square, {2, 2}, 0xFF));
  // With the arguments swapped, each threshold must still go with its own bitmap.
  EXPECT_FALSE(engine::bitmapsHit(square, {2, 2}, 0xFF, halfTransparent, {0, 0}, 0x81));
  // An empty bitmap has no pixel to share, so even threshold 0 gives no hit.
  EXPECT_FALSE(engine::bitmapsHit(Bitmap(), {0, 0}, 0, square, {0, 0}, 0));
}

TEST(RectangleOverlap, SharedAreaCountsTouchingEdgesDoNot) {
  // Spans x 445 to 525 and y 383 to 463. A square at 365 ends exactly at 445 and misses; at 365.5
  // it ends at 445.5 and overlaps.
  const engine::Rect dropSquare{445, 383, 80, 80};
  struct Case {
    engine::Rect other;
    bool overlaps;
  } cases[] = {
      {{400, 350, 50, 40}, true},      // overlaps the top-left corner
      {{450, 390, 10, 10}, true},      // inside
      {{300, 300, 400, 400}, true},    // holds it
      {{365, 383, 80, 80}, false},     // touches the left edge
      {{445, 463, 80, 80}, false},     // touches the bottom edge
      {{365.5, 383, 80, 80}, true},    // half a unit over the left edge
      {{600, 383, 80, 80}, false},     // apart
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::rectanglesOverlap(dropSquare, c.other), c.overlaps) << c.other.x << "," << c.other.y;
    // The answer must not depend on which rectangle comes first.
    EXPECT_EQ(engine::rectanglesOverlap(c.other, dropSquare), c.overlaps);
  }
}

}  // namespace
