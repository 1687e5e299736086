// Quads that share texture, blend mode and clip go to the GPU in one call.
#include <gtest/gtest.h>

#include "engine/display/ClipContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestPictures.h"

using namespace engine;

namespace {
// The numbers aren't padded, so "f10" sorts before "f2". That does no harm here, as the batching
// test needs fifty different frames but not their order.
std::vector<std::string> frameNames(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("f" + std::to_string(i));
  return names;
}

// Renders a whole new frame on each call and reads its count, so a test can add objects between
// calls and compare totals rather than differences.
int drawCalls(testkit::EngineHarness& h) {
  h.engine().render();
  return h.engine().lastDrawCalls();
}

std::shared_ptr<Image> imageAt(const TexturePtr& texture, double x, double y) {
  auto image = std::make_shared<Image>(texture);
  image->setPosition(x, y);
  return image;
}
}  // namespace

// Ten containers, each inside the one before, hold 50 images each. Nesting changes the transform
// but not the texture, blend mode or clip, so it mustn't break the batch.
TEST(Batching, FiveHundredImagesOfOneAtlasInOneCallEvenWhenNested) {
  testkit::EngineHarness h;
  auto atlas = testkit::solidFrameAtlas(frameNames(50));
  auto frames = atlas->getTextures("f");
  Container* parent = &h.stage();
  for (int i = 0; i < 500; ++i) {
    if (i % 50 == 0) {  // a new nested level every 50 images
      auto level = std::make_shared<Container>();
      parent->addChild(level);
      // A plain pointer is enough, because the tree keeps the new level alive after the local
      // shared pointer is gone.
      parent = level.get();
    }
    parent->addChild(imageAt(frames[i % 50], i % 700, i));
  }
  EXPECT_EQ(drawCalls(h), 1);
}

TEST(Batching, TextureSwitchesAddOneCallEach) {
  testkit::EngineHarness h;
  auto first = testkit::solidFrameAtlas({"a"}), second = testkit::solidFrameAtlas({"b"});
  for (int i = 0; i < 4; ++i) h.stage().addChild(imageAt(first->getTexture("a"), i, 0));
  for (int i = 0; i < 4; ++i) h.stage().addChild(imageAt(second->getTexture("b"), i, 10));
  EXPECT_EQ(drawCalls(h), 2);
  // Drawing follows child order, so this image can't join the first batch without going under the
  // second atlas's images. The runs are first, second, first: three calls.
  h.stage().addChild(imageAt(first->getTexture("a"), 0, 20));
  EXPECT_EQ(drawCalls(h), 3);
}

TEST(Batching, AClipContainerAddsTheCallsItMustAndNoMore) {
  testkit::EngineHarness h;
  auto atlas = testkit::solidFrameAtlas({"a"});
  auto texture = atlas->getTexture("a");
  h.stage().addChild(imageAt(texture, 0, 0));
  auto window = std::make_shared<ClipContainer>(Rect{0, 0, 100, 100});
  // Ten images under one clip form one batch, so the total is one call outside the clip and one
  // inside.
  for (int i = 0; i < 10; ++i) window->addChild(imageAt(texture, i * 5, 0));
  h.stage().addChild(window);
  EXPECT_EQ(drawCalls(h), 2);
  // Same texture as before, but the clip has ended. The state differs from the batch just built,
  // so a third call is needed.
  h.stage().addChild(imageAt(texture, 0, 200));
  EXPECT_EQ(drawCalls(h), 3);
}

// Clips are compared by their rectangle, not by the container that sets them, so two separate
// containers can share a call.
TEST(Batching, ClipContainersOfOneRectangleShareACall) {
  testkit::EngineHarness h;
  auto atlas = testkit::solidFrameAtlas({"a"});
  const auto windowAt = [&](const Rect& clip) {
    auto window = std::make_shared<ClipContainer>(clip);
    window->addChild(imageAt(atlas->getTexture("a"), 5, 5));
    h.stage().addChild(window);
  };
  windowAt({0, 0, 100, 100});
  windowAt({0, 0, 100, 100});
  EXPECT_EQ(drawCalls(h), 1);
  // The clip heights now run 100, 100, 60, 100. The last one equals the first two but isn't next
  // to them, so the count is three and not two.
  windowAt({0, 0, 100, 60});
  windowAt({0, 0, 100, 100});
  EXPECT_EQ(drawCalls(h), 3);
}

// The clip is in the container's own units and moves with it: 50 by 50 at (100, 100) leaves 100 to
// 150 visible on both axes. The picture itself would reach 300, so the empty pixels at 175 are due
// to the clip.
TEST(Batching, ClipContainerCutsDrawing) {
  testkit::EngineHarness h;
  auto window = std::make_shared<ClipContainer>(Rect{0, 0, 50, 50});
  window->setPosition(100, 100);
  window->addChild(std::make_shared<Image>(Texture::fromBitmap(Bitmap(200, 200, 0xFFFFFFFF))));
  h.stage().addChild(window);
  const Bitmap picture = h.capture();
  EXPECT_EQ(picture.argbAt(125, 125), 0xFFFFFFFFu);
  EXPECT_EQ(picture.argbAt(175, 125), 0u);
  EXPECT_EQ(picture.argbAt(125, 175), 0u);
}

TEST(Batching, StageUnitClipStaysPutWhenItsContainerMoves) {
  testkit::EngineHarness h;
  // In stage units the window spans x 155 to 255 and y 355 to 455, wherever the container is. Had
  // it moved down by 171 with the container, y would start at 526 and the pixel at (200, 400)
  // would be empty.
  auto window = std::make_shared<ClipContainer>(Rect{155, 355, 100, 100}, ClipContainer::Space::Stage);
  window->setPosition(0, 171);
  window->addChild(std::make_shared<Image>(Texture::fromBitmap(Bitmap(768, 1024, 0xFFFFFFFF))));
  h.stage().addChild(window);
  const Bitmap picture = h.capture();
  EXPECT_EQ(picture.argbAt(200, 400), 0xFFFFFFFFu);
  // Below the bottom edge at 455, though the picture, which starts at y 171, covers this point.
  // The next check does the same for the left edge at 155.
  EXPECT_EQ(picture.argbAt(200, 470), 0u);
  EXPECT_EQ(picture.argbAt(140, 400), 0u);
}

TEST(Batching, WithSendingOffBatchesAreCountedAlikeAndNothingIsDrawn) {
  testkit::EngineHarness h(100, 100);
  h.engine().setScreen(100, 100, {0, 0, 100, 100});
  auto first = testkit::solidFrameAtlas({"a"}), second = testkit::solidFrameAtlas({"b"});
  auto window = std::make_shared<ClipContainer>(Rect{0, 0, 50, 50});
  window->addChild(imageAt(second->getTexture("b"), 0, 0));
  h.stage().addChild(imageAt(first->getTexture("a"), 0, 0));
  h.stage().addChild(window);
  h.stage().addChild(imageAt(first->getTexture("a"), 0, 60));
  // Kept as a measured value, not a fixed number: the test is about the difference that the cover
  // makes when sending is off.
  const int sent = drawCalls(h);
  const uint32_t shown = testkit::readWindow(100, 100).argbAt(95, 45);

  auto cover = std::make_shared<Quad>(100, 100, 0x00FF00);
  // The cover goes under everything and fills the stage with green. It adds one batch to the
  // count, and if it were drawn the pixel read before would change.
  h.stage().addChildAt(cover, 0);
  h.engine().painter()->setSending(false);
  EXPECT_EQ(drawCalls(h), sent + 1);
  // The window must still show the earlier frame, which proves that the extra batch was counted
  // but not sent.
  EXPECT_EQ(testkit::readWindow(100, 100).argbAt(95, 45), shown);
  h.engine().painter()->setSending(true);
}
