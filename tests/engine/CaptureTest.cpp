// Captures of the stage into pictures, as the camera takes them.
#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "engine/display/StageCapture.h"
#include "tests/support/EngineHarness.h"

using namespace engine;

TEST(Capture, LeavesOutChosenObjectsAndShowsThemAgain) {
  testkit::EngineHarness h;
  auto kept = std::make_shared<Quad>(50, 50, 0xFF0000);
  auto menu = std::make_shared<Quad>(50, 50, 0x00FF00);
  menu->setX(100);
  h.stage().addChild(kept);
  h.stage().addChild(menu);
  // The menu covers x 100 to 150, so the point 125, 25 tells whether it was left out; an expected
  // value of 0 means the picture is clear where nothing is drawn.
  const Bitmap picture =
      captureStage(h.engine().painter(), h.stage(), 768, 1024, {0, 0, 768, 1024}, std::vector<DisplayObject*>{menu.get()});
  EXPECT_EQ(picture.argbAt(25, 25), 0xFFFF0000u);
  EXPECT_EQ(picture.argbAt(125, 25), 0u);
  EXPECT_TRUE(menu->visible());
  // Only a subtree, at its place on the stage.
  const Bitmap only = captureStage(h.engine().painter(), h.stage(), 768, 1024, {0, 0, 768, 1024}, {}, menu.get());
  // The menu keeps its stage offset of 100 instead of moving to the picture's corner.
  EXPECT_EQ(only.argbAt(125, 25), 0xFF00FF00u);
  EXPECT_EQ(only.argbAt(25, 25), 0u);
}

TEST(Capture, APictureTooLargeForTheGpuFailsWithTheLeftOutObjectsStillShown) {
  testkit::EngineHarness h;
  auto menu = std::make_shared<Quad>(50, 50);
  h.stage().addChild(menu);
  // The menu is hidden for the capture, so its visibility has to be restored on the way out by
  // exception too.
  EXPECT_THROW(captureStage(h.engine().painter(), h.stage(), 100000, 10, {0, 0, 100000, 10}, std::vector<DisplayObject*>{menu.get()}),
               std::runtime_error);
  EXPECT_TRUE(menu->visible());
}
