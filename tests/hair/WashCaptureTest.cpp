// Pictures of every moment of the wash on both screens, in English and Thai,
// written under the test output folder for a person to look over; the dim
// layer leaves the shower button clear and lifts when the step is taken. The
// whole wash is shot on the short screen in English and the tall one in
// Thai; the other two pairs are shot up to the first shower.
#include <gtest/gtest.h>

#include "game/core/SharedState.h"
#include "tests/hair/HairRig.h"

using namespace game;
using hairtest::HairRig;

namespace {

int brightness(uint32_t argb) { return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF); }

TEST(WashCaptures, EveryMomentOnBothScreensInBothLanguages) {
  if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built (target art_pack)";
  for (double height : {1024.0, 1366.0}) {
    for (const char* language : {"en", "th"}) {
      HairRig rig(HairRig::Options{.height = height, .draw = true, .language = language});
      ASSERT_TRUE(rig.show());
      const std::string tag = std::to_string(static_cast<int>(height)) + "-" + language;
      auto shoot = [&](const std::string& moment) {
        rig.frames(1);
        engine::Bitmap picture = rig.rig().harness().capture();
        rig.rig().harness().writePng(picture, "hair-" + tag + "-" + moment + ".png");
        return picture;
      };
      engine::Bitmap picture = shoot("01-start");
      const engine::Point shower = rig.toolCentre(1);
      const engine::Point face{384, 420 + rig.r2()};
      const int showerLit = brightness(testkit::pixelAt(picture, shower.x, shower.y));
      const int faceDimmed = brightness(testkit::pixelAt(picture, face.x, face.y));
      rig.tapTool(1);
      rig.frames(90);
      picture = shoot("02-shower");
      EXPECT_LT(faceDimmed * 3 / 2, brightness(testkit::pixelAt(picture, face.x, face.y))) << tag;
      EXPECT_GT(showerLit, 300) << tag << ": the hole shows the button at full light";
      if ((height == 1024) != (std::string(language) == "en")) continue;
      rig.frames(151);
      shoot("03-wet-shampoo-next");
      rig.shampooUntilReady();
      shoot("04-shampoo-rub");
      for (double y : {198.0, 299.0, 398.0, 474.0}) rig.dragOnPage(206, y, 564, y, 40);
      shoot("05-foam");
      rig.rubEveryCell();
      shoot("06-rinse-next");
      rig.tapTool(1);
      rig.frames(90);
      shoot("07-rinse");
      rig.frames(151);
      shoot("08-dryer-next");
      rig.grabDryer();
      rig.move(250, 420 + rig.r2());
      rig.frames(100);
      shoot("09-blowing-left");
      rig.move(520, 380 + rig.r2());
      rig.frames(100);
      shoot("10-blowing-right");
      rig.frames(100);
      rig.up(520, 380 + rig.r2());
      shoot("11-brush-next");
      const engine::Point brush = rig.toolCentre(4);
      rig.down(brush.x, brush.y);
      rig.up(brush.x, brush.y);
      shoot("12-brush-guide");
      rig.down(300, 135 + rig.r2());
      for (int i = 1; i <= 30; ++i) rig.move(300, 135 + 6 * i + rig.r2());
      shoot("13-brushing");
      rig.up(300, 315 + rig.r2());
      rig.brushFully();
      rig.frames(15);
      shoot("14-cover");
    }
  }
}

}  // namespace
