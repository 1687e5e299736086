/*
 * Draws into off-screen layers and checks the pixels read back from them, both directly and
 * through an image on the stage that shows the layer's texture. A layer is built with the painter
 * of the harness's engine, so each test makes the harness first; as locals go away in reverse
 * order, the layer is gone before it. What is drawn stays in a layer until it is cleared, so a
 * test that reuses one clears it first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/DrawInto.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::BlendMode;
using engine::drawInto;
using engine::Quad;
using engine::Rect;
using engine::RenderTexture;

int alphaAt(const engine::Bitmap& picture, int x, int y) { return static_cast<int>(picture.argbAt(x, y) >> 24); }

// The dim layer of a guide step: black at 0.6 over the whole layer, a hole erased.
void drawVeilWithHole(RenderTexture& layer, const Rect& hole) {
  Quad black(layer.width(), layer.height(), 0x000000);
  black.setAlpha(0.6);
  Quad cutter(hole.width, hole.height, 0x000000);
  cutter.setPosition(hole.x, hole.y);
  // The order matters. Clearing removes any earlier veil, which would otherwise darken the new
  // one, and the erasing cutter can only take away what has already been drawn. The cutter keeps
  // its full alpha, so the hole ends up wholly clear.
  layer.clear();
  drawInto(layer, black);
  drawInto(layer, cutter, BlendMode::Erase);
}

// Every pixel of the layer: 0 inside the hole, exactly 0.6 (153) black outside.
void expectVeilWithHole(const engine::Bitmap& picture, int holeLeft, int holeTop, int holeWidth, int holeHeight) {
  // Counts all wrong pixels but reports only the first five, because a misplaced hole in a layer
  // of 384 by 683 could otherwise print many thousands of lines.
  int wrong = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const bool inHole = x >= holeLeft && x < holeLeft + holeWidth && y >= holeTop && y < holeTop + holeHeight;
      // 0.6 of 255 is 153, or 0x99, and the colour beneath it is black.
      const uint32_t expected = inHole ? 0x00000000u : 0x99000000u;
      if (picture.argbAt(x, y) != expected && ++wrong <= 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << picture.argbAt(x, y);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(RenderTexture, AnErasedHoleIsClearAndTheVeilAroundItIsExactlySixTenths) {
  testkit::EngineHarness harness(768, 1366);
  RenderTexture layer(384, 683, 1, harness.engine().painter());
  // A hole on the layer's half-unit grid: pixel centres decide, so 205 x 300 whole pixels.
  drawVeilWithHole(layer, {89.5, 147.5, 205, 300});
  // The hole's left edge, 89.5, falls on the centre of pixel 89, which counts as inside; its right
  // edge, 294.5, falls on the centre of pixel 294, which does not. That leaves 205 columns
  // starting at 89.
  expectVeilWithHole(layer.readPixels(), 89, 147, 205, 300);
  harness.writePng(layer.readPixels(), "render_texture_veil.png");
}

TEST(RenderTexture, KeepsItsPictureAcrossFramesWhileAnImageShowsItAtDoubleSize) {
  testkit::EngineHarness harness(768, 1366);
  RenderTexture layer(384, 683, 1, harness.engine().painter());
  auto shown = std::make_shared<engine::Image>(layer.texture());
  shown->setScale(2);
  shown->setTouchable(false);
  harness.stage().addChild(shown);
  drawVeilWithHole(layer, {100, 200, 50, 40});
  // The layer is not drawn again during these frames, so the picture found afterwards is the one
  // drawn once before them.
  harness.frames(3);

  expectVeilWithHole(layer.readPixels(), 100, 200, 50, 40);
  const engine::Bitmap screen = harness.capture();
  // At double size the hole covers 200 to 300 by 400 to 480, and this is its middle. The other two
  // samples allow a difference of 1, since the veil is blended once more on its way to the screen.
  EXPECT_EQ(alphaAt(screen, 250, 440), 0) << "the hole, at double size";
  EXPECT_NEAR(alphaAt(screen, 100, 100), 153, 1);
  EXPECT_NEAR(alphaAt(screen, 700, 1300), 153, 1);
  EXPECT_DOUBLE_EQ(shown->width(), 768);
  EXPECT_DOUBLE_EQ(shown->height(), 1366);
}

TEST(RenderTexture, DrawsAnObjectWhereItsOwnPlacementPutsIt) {
  testkit::EngineHarness harness(200, 200);
  RenderTexture target(200, 200, 1, harness.engine().painter());
  Quad bar(10, 20, 0xFFFFFF);
  // Scaled by 2, then turned a quarter clockwise about its origin: it covers x 60..100, y 50..70.
  bar.setScale(2);
  bar.setRotation(std::acos(-1) / 2);
  bar.setPosition(100, 50);
  bar.setAlpha(0.5);
  drawInto(target, bar);
  const engine::Bitmap picture = target.readPixels();
  // Half of 255 rounds up to 128, or 0x80. The white reads back at full strength, so the pixels
  // returned are not premultiplied.
  EXPECT_EQ(picture.argbAt(80, 60), 0x80FFFFFFu);
  EXPECT_EQ(picture.argbAt(61, 51), 0x80FFFFFFu);
  EXPECT_EQ(alphaAt(picture, 105, 60), 0);
  EXPECT_EQ(alphaAt(picture, 80, 45), 0);
  EXPECT_EQ(alphaAt(picture, 80, 75), 0);

  bar.setVisible(false);
  // Without the clear, the bar drawn earlier would still be there and the check would fail.
  target.clear();
  drawInto(target, bar);
  EXPECT_EQ(alphaAt(target.readPixels(), 80, 60), 0) << "an invisible object draws nothing";
}

TEST(RenderTexture, ClearsToAColourAtAnAlpha) {
  testkit::EngineHarness harness(64, 64);
  // 32 by 16 units at a scale of 2 make 64 by 32 pixels, so (63, 31) is the last one.
  RenderTexture target(32, 16, 2, harness.engine().painter());
  EXPECT_EQ(target.readPixels().width(), 64);
  target.clear(0x336699, 1);
  EXPECT_EQ(target.readPixels().argbAt(63, 31), 0xFF336699u);
  target.clear(0xFFFFFF, 0.2);
  // 0.2 of 255 is 51, or 0x33. The layer was opaque before, so this also shows that clearing
  // replaces the old pixels and does not blend over them.
  EXPECT_EQ(target.readPixels().argbAt(0, 0), 0x33FFFFFFu);
  target.clear();
  EXPECT_EQ(target.readPixels().argbAt(10, 10), 0u);
}

TEST(RenderTexture, DisposingTwiceIsSafeAndLeavesAnImageWithNothingToDraw) {
  testkit::EngineHarness harness(100, 100);
  // Taken before the layer exists. The count must be back here at the end, even though the image
  // on the stage still holds the disposed texture.
  const int live = engine::TextureStorage::liveCount();
  auto layer = std::make_unique<RenderTexture>(50, 50, 1, harness.engine().painter());
  auto shown = std::make_shared<engine::Image>(layer->texture());
  harness.stage().addChild(shown);
  layer->clear(0xFFFFFF, 1);
  layer->dispose();
  layer->dispose();
  EXPECT_TRUE(shown->texture()->disposed());
  Quad quad(10, 10);
  // Drawing and clearing after disposal have to pass without effect, as does the frame that
  // renders the image.
  drawInto(*layer, quad);
  layer->clear();
  harness.frames(1);
  EXPECT_EQ(alphaAt(harness.capture(), 10, 10), 0);
  layer.reset();
  EXPECT_EQ(engine::TextureStorage::liveCount(), live);
}

TEST(RenderTexture, WithoutAGpuKeepsItsSizeAndDrawsNothing) {
  testkit::EngineHarness harness(768, 1024, testkit::EngineHarness::Drawing::None);
  RenderTexture layer(384, 683, 1, harness.engine().painter());
  Quad quad(10, 10);
  drawInto(layer, quad);
  layer.clear(0, 1);
  EXPECT_DOUBLE_EQ(layer.texture()->width(), 384);
  EXPECT_DOUBLE_EQ(layer.texture()->height(), 683);
  // Reading back still returns a picture that can be asked for a pixel; it stays transparent even
  // though the layer was just cleared to opaque black.
  EXPECT_EQ(alphaAt(layer.readPixels(), 0, 0), 0);
}

}  // namespace
