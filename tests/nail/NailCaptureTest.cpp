// Pictures of every stage of the nail station on both screens, in English and
// Thai, written under the test output folder for a person to look over; the
// dim layer of each tutorial step leaves its hole clear.
#include <gtest/gtest.h>

#include "game/core/SharedState.h"
#include "game/pages/nail/NailLayout.h"
#include "tests/nail/NailRig.h"

using namespace game;
using namespace game::nail;
using nailtest::NailRig;

namespace {

// Adds the three colour bytes and leaves the alpha byte out, so the result runs from 0 to 765.
int brightness(uint32_t argb) { return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF); }

class Captures {
 public:
  // The rig is guided, so the first picture already shows a tutorial step. The language is set
  // before the page opens. The tag, such as 1366-th, keeps the four runs from overwriting each
  // other's files.
  Captures(double height, const std::string& language) : rig_(height, true, testkit::EngineHarness::Drawing::Gl) {
    state().mainlng = language;
    tag_ = std::to_string(static_cast<int>(height)) + "-" + language;
  }
  NailRig& rig() { return rig_; }
  // One frame runs first, so the picture holds what the last touch changed.
  engine::Bitmap shoot(const std::string& stage) {
    rig_.frames(1);
    engine::Bitmap picture = rig_.harness().capture();
    rig_.harness().writePng(picture, "nail-" + tag_ + "-" + stage + ".png");
    return picture;
  }

 private:
  NailRig rig_;
  std::string tag_;
};

TEST(NailCaptures, EveryStageOnBothScreensInBothLanguages) {
  for (double height : {1024.0, 1366.0}) {
    for (const char* language : {"en", "th"}) {
      Captures shots(height, language);
      NailRig& rig = shots.rig();
      ASSERT_TRUE(rig.open());
      const double r2 = rig.r2();
      engine::Bitmap picture = shots.shoot("1-length-guide");
      // Dimmed over the hands, clear over the strip's hole.
      const engine::Point palm = rig.pagePoint(170, 280), hole = rig.pagePoint(95, 790 + r2);
      const int palmDimmed = brightness(testkit::pixelAt(picture, palm.x, palm.y));
      const int holeDuring = brightness(testkit::pixelAt(picture, hole.x, hole.y));
      // The pick moves the guide to its nail step and the tap on a nail ends it, so the second
      // picture has no dim layer.
      rig.pick(1);
      rig.tap(rig.nail(2));
      picture = shots.shoot("2-length-done");
      // The clear palm must be over one and a half times as bright: a dimmed 200 needs at least
      // 301 here.
      EXPECT_LT(palmDimmed * 3 / 2, brightness(testkit::pixelAt(picture, palm.x, palm.y))) << height << language;
      EXPECT_EQ(holeDuring, brightness(testkit::pixelAt(picture, hole.x, hole.y))) << height << language;

      // A running guide locks the tool buttons, so each tool's guide is finished before the next
      // change. kPolishB needs no action, as it shares the polish flag that the taps under
      // kPolishA set.
      for (int tool : {kPolishA, kPolishB, kBracelets, kRings, kStickers}) {
        rig.changeTool(tool);
        shots.shoot(std::to_string(tool + 2) + "-tool" + std::to_string(tool) + "-guide");
        if (tool == kPolishA) {
          rig.pick(2);
          for (int finger = 0; finger < kFingers; ++finger) rig.tap(rig.nail(finger));
        }
        if (tool == kBracelets) rig.drag(rig.item(0), rig.pagePoint(150, 120));
        if (tool == kRings) rig.drag(rig.item(10), rig.ring(2));
        if (tool == kStickers) rig.drag(rig.item(1), rig.nail(7));
      }
      shots.shoot("8-decorated");
      rig.changeTool(kRemover);
      shots.shoot("9-remover-guide");
      const engine::Point at = rig.nail(3);
      rig.harness().down(at.x, at.y);
      rig.frames(1);
      // Twenty rubs are enough to wipe the nail; the picture is taken with the finger still down,
      // while the tissue shows.
      for (int i = 0; i < 25; ++i) {
        rig.harness().move(at.x + i % 3, at.y);
        rig.frames(1);
      }
      shots.shoot("10-rubbing");
      rig.harness().up(at.x, at.y);
      rig.frames(1);
      rig.changeTool(kRings);
      shots.shoot("11-back-to-rings");
    }
  }
}

}  // namespace
