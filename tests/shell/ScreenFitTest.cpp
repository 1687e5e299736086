// The canvas fitted to screens of every shape, as the hub sees it after its start.
#include "engine/display/Stage.h"
#include "game/core/SharedState.h"
#include "game/shell/ScreenFit.h"
#include "tests/support/game/HubFixture.h"

namespace {

// One screen in pixels and what the hub should make of it. The stage height and the two ratios are
// in stage units, the viewport in screen pixels.
struct Fit {
  const char* screen;
  int width, height;
  double stageHeight;
  engine::Rect viewport;
  double ratioY, ratioY2;
  const char* mDevice;
};
// Lets a failed case print its screen's name in place of the struct's raw bytes.
void PrintTo(const Fit& value, std::ostream* out) { *out << value.screen; }


class ScreenFit : public hubtest::HubTest, public ::testing::WithParamInterface<Fit> {};

TEST_P(ScreenFit, StageViewportAndOffsets) {
  const Fit& fit = GetParam();
  launch(fit.width, fit.height);
  auto& engine = app().engine();
  // The stage is 768 wide on every screen; the screen's shape changes only its height.
  EXPECT_EQ(engine.stage().stageWidth(), 768);
  EXPECT_NEAR(engine.stage().stageHeight(), fit.stageHeight, 1e-9);
  EXPECT_NEAR(engine.viewport().x, fit.viewport.x, 1e-9);
  EXPECT_NEAR(engine.viewport().y, fit.viewport.y, 1e-9);
  EXPECT_NEAR(engine.viewport().width, fit.viewport.width, 1e-9);
  EXPECT_NEAR(engine.viewport().height, fit.viewport.height, 1e-9);
  EXPECT_NEAR(game::state().ratioY, fit.ratioY, 1e-9);
  EXPECT_NEAR(game::state().ratioY2, fit.ratioY2, 1e-9);
  EXPECT_EQ(game::state().mDevice, fit.mDevice);
  EXPECT_EQ(game::state().scale, 1);
  EXPECT_EQ(game::state().fullWidth, fit.width);
  EXPECT_EQ(game::state().fullHeight, fit.height);
}

// Stage height is 768 x height / width, at most 1366: 480 x 800 gives 1280. ratioY is half of what
// that lacks to 1366, (1280 - 1366) / 2 = -43, and ratioY2 half of its excess over 1024, (1280 -
// 1024) / 2 = 128. On 768 x 1600 the cap leaves 234 pixels, split into bars of 117 above and
// below.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFit,
    ::testing::Values(Fit{"three_by_four", 768, 1024, 1024, {0, 0, 768, 1024}, -171, 0, ""},
                      Fit{"three_by_four_large", 1536, 2048, 1024, {0, 0, 1536, 2048}, -171, 0, ""},
                      Fit{"exactly_1366_by_768", 768, 1366, 1366, {0, 0, 768, 1366}, 0, 171, "5"},
                      Fit{"exactly_1366_by_768_doubled", 1536, 2732, 1366, {0, 0, 1536, 2732}, 0, 171, "5"},
                      Fit{"taller_letterboxed", 768, 1600, 1366, {0, 117, 768, 1366}, 0, 171, "5"},
                      Fit{"three_by_five", 480, 800, 1280, {0, 0, 480, 800}, -43, 128, "5"},
                      Fit{"wider_than_three_by_four", 900, 1024, 1024 * 768 / 900.0, {0, 0, 900, 1024},
                          (1024 * 768 / 900.0 - 1366) / 2, (1024 * 768 / 900.0 - 1024) / 2, ""}),
    [](const ::testing::TestParamInfo<Fit>& info) { return std::string(info.param.screen); });

TEST(LandscapeWindow, ShowsThePortraitCanvasBetweenSideBarsAsAResizedWindowDoes) {
  // A landscape window is first turned into a portrait screen, since fitting 1400 x 500 directly
  // would give a stage only about 274 high.
  const game::ScreenSize screen = game::portraitScreen(1400, 500);
  const game::ScreenFit fit = game::fitScreen(screen.width, screen.height);
  EXPECT_EQ(fit.stageHeight, 1024);  // the whole canvas, not a band of it
  const engine::Rect launched = game::centredViewport(fit.viewport.width / fit.viewport.height, 1400, 500);
  // Both ways come to the shape 3:4, so 500 pixels of height give 375 of width, and the bars are
  // (1400 - 375) / 2 = 512.5 each.
  const engine::Rect resized = game::centredViewport(576.0 / 768, 1400, 500);  // the default window, resized
  for (const engine::Rect& viewport : {launched, resized}) {
    EXPECT_NEAR(viewport.x, 512.5, 1e-9);
    EXPECT_NEAR(viewport.y, 0, 1e-9);
    EXPECT_NEAR(viewport.width, 375, 1e-9);
    EXPECT_NEAR(viewport.height, 500, 1e-9);
  }
  // A portrait window is the screen itself, as the stage rules have it.
  EXPECT_EQ(game::portraitScreen(900, 1024).width, 900);
}

}  // namespace
