// The swipe strip on the travel bar's values: taps against drags, snap and glide, arrow steps, clipping.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Image.h"
#include "game/core/SwipeStrip.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestPictures.h"

using game::SwipeStrip;

namespace {

constexpr double kPitch = 215;
constexpr double kWindowX = 75, kWindowY = 30, kWindowWidth = 620;
constexpr double kItemWidth = 200;
constexpr double kTouchY = kWindowY + 100;

// A bar like the travel bar: a 620-wide window at (75, 30) over a strip of a
// transparent 1908 x 230 picture and ten items at 10 + 215 (n - 1), plus two arrows.
struct StripBar {
  testkit::EngineHarness harness;
  engine::ContainerPtr bar = std::make_shared<engine::Container>();
  engine::ClipContainerPtr window =
      std::make_shared<engine::ClipContainer>(engine::Rect{0, 0, kWindowWidth, 230});
  engine::ContainerPtr strip = std::make_shared<engine::Container>();
  engine::ButtonPtr left, right;
  std::unique_ptr<SwipeStrip> swipe;
  std::vector<int> picked;
  std::vector<bool> stepping;

  explicit StripBar(testkit::EngineHarness::Drawing drawing = testkit::EngineHarness::Drawing::None)
      : harness(768, 1024, drawing) {
    const auto arrowPicture = engine::Texture::empty(50, 60);
    left = std::make_shared<engine::Button>(arrowPicture);
    right = std::make_shared<engine::Button>(arrowPicture);
    left->setPosition(12, 105);
    left->setVisible(false);
    right->setPosition(757, 105);
    right->setScaleX(-1);
    bar->addChild(left);
    bar->addChild(right);
    window->setPosition(kWindowX, kWindowY);
    bar->addChild(window);
    strip->addChild(std::make_shared<engine::Image>(engine::Texture::empty(1908, 230)));
    const auto itemPicture = engine::Texture::empty(static_cast<int>(kItemWidth), 220);
    for (int n = 1; n <= 10; ++n) {
      auto item = std::make_shared<engine::Button>(itemPicture);
      item->setPosition(10 + kPitch * (n - 1), 5);
      item->addEventListener(engine::events::kTriggered, [this, n](engine::Event&) {
        if (swipe->isTap()) picked.push_back(n);
      });
      strip->addChild(item);
    }
    window->addChild(strip);
    harness.stage().addChild(bar);
    swipe = std::make_unique<SwipeStrip>(SwipeStrip::Metrics{kPitch, 1290, 1308, std::nullopt}, window, strip);
    swipe->setArrows(left, right);
    swipe->setArrowStepHandler([this](bool on) {
      stepping.push_back(on);
      bar->setTouchable(!on);
    });
    swipe->listen();
  }

  double x() const { return strip->x(); }
  // A drag along the strip: down, one move per frame through `xs`, up at the last.
  void drag(double fromX, const std::vector<double>& xs) {
    harness.down(fromX, kTouchY);
    harness.frames(1);
    for (double x : xs) {
      harness.move(x, kTouchY);
      harness.frames(1);
    }
    harness.up(xs.empty() ? fromX : xs.back(), kTouchY);
    harness.frames(1);
  }
  // Runs frames until the glide ends; returns how many it took.
  int settle() {
    int n = 0;
    while (swipe->isGliding() && n < 1000) harness.frames(1), ++n;
    return n;
  }
  double leftmost() const { return kWindowWidth - strip->width(); }
};

double distanceToPitchGrid(double x) {
  const double r = std::fmod(std::abs(x), kPitch);
  return std::min(r, kPitch - r);
}

}  // namespace

TEST(SwipeStrip, OnlyATouchThatNeverMovedPicksItsItem) {
  StripBar b;
  b.harness.tap(kWindowX + 10 + kPitch + 50, kTouchY);  // item 2
  b.settle();
  EXPECT_EQ(b.picked, std::vector<int>{2});
  EXPECT_DOUBLE_EQ(b.x(), 0);  // the first tap leaves the strip in place

  b.drag(kWindowX + 10 + 50, {kWindowX + 10 + 51});  // item 1, moved one unit
  EXPECT_EQ(b.picked, std::vector<int>{2});
  EXPECT_TRUE(b.swipe->isGliding());
  b.settle();
  EXPECT_NEAR(b.x(), 0, 0.25);  // a move right of 0 glides back to 0
}

TEST(SwipeStrip, AFlingComesToRestOnThePitchGridWithinTheStrip) {
  struct Case {
    const char* name;
    std::vector<double> moves;  // finger x per frame, starting from 600
  };
  const std::vector<Case> cases{
      {"short fling", {590, 570}},
      {"fast fling", {560, 480, 400}},
      {"long drag then flick", {500, 400, 300, 200, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StripBar b;
    b.drag(600, c.moves);
    const double rest = b.swipe->restPoint();
    b.settle();
    EXPECT_LT(b.x(), -1);
    EXPECT_NEAR(b.x(), rest, 0.125);
    EXPECT_LT(distanceToPitchGrid(b.x()), 0.5);
    EXPECT_GE(b.x(), b.leftmost() - 1e-9);
  }
}

TEST(SwipeStrip, AHardFlingStopsAtTheEndOfTheStrip) {
  StripBar b;
  b.drag(650, {600, 300});
  b.settle();
  EXPECT_NEAR(b.x(), b.leftmost(), 0.125);
  EXPECT_LT(b.leftmost(), -1908 + kWindowWidth);  // the last item reaches past the picture
}

TEST(SwipeStrip, ADragRightOfZeroCanRestOffTheGrid) {
  // Strip at 30, then one unit left: the rest point is 2p - 215 with p = 19.
  StripBar b;
  b.harness.down(400, kTouchY);
  b.harness.frames(1);
  b.harness.move(430, kTouchY);
  b.harness.frames(1);
  b.harness.move(429, kTouchY);
  b.harness.up(429, kTouchY);
  b.harness.frames(1);
  EXPECT_DOUBLE_EQ(b.swipe->restPoint(), -177);
  b.settle();
  EXPECT_NEAR(b.x(), -177, 0.125);
}

TEST(SwipeStrip, ATouchStopsAGlideAndKeepsTheArrowsDeafUntilTheNextGlideEnds) {
  StripBar b;
  b.drag(600, {560, 480});
  b.harness.frames(3);
  b.harness.down(300, kTouchY);
  b.harness.frames(1);
  const double held = b.x();
  b.harness.frames(20);
  EXPECT_DOUBLE_EQ(b.x(), held);
  EXPECT_FALSE(b.left->touchable());
  EXPECT_FALSE(b.right->touchable());
  b.harness.up(300, kTouchY);
  b.harness.frames(1);
  b.settle();
  EXPECT_TRUE(b.left->touchable());
  EXPECT_TRUE(b.right->touchable());
}

TEST(SwipeStrip, GlideEndShowsTheArrowsForWhereTheStripRests) {
  StripBar b;
  b.drag(600, {480});
  EXPECT_FALSE(b.left->visible());  // judged before the strip moved
  b.settle();
  EXPECT_LT(b.x(), -200);
  EXPECT_TRUE(b.left->visible());
}

TEST(SwipeStrip, ArrowsStepOnePitchInTenFramesAndHideAtTheEnds) {
  StripBar b;
  EXPECT_FALSE(b.swipe->stepLeft());  // nothing to the left of 0
  ASSERT_TRUE(b.swipe->stepRight());
  EXPECT_FALSE(b.bar->touchable());
  b.harness.frames(10);
  EXPECT_NEAR(b.x(), -kPitch, 1e-9);
  EXPECT_FALSE(b.left->visible());
  b.harness.frames(1);
  EXPECT_TRUE(b.left->visible());
  EXPECT_TRUE(b.bar->touchable());
  EXPECT_EQ(b.stepping, (std::vector<bool>{true, false}));

  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(b.swipe->stepRight());
    b.harness.frames(11);
  }
  EXPECT_NEAR(b.x(), -1290, 1e-9);
  EXPECT_FALSE(b.right->visible());
  EXPECT_FALSE(b.swipe->stepRight());
  // The tenth item still lies right of the window.
  EXPECT_GT(b.x() + 10 + kPitch * 9, kWindowWidth);

  ASSERT_TRUE(b.swipe->stepLeft());
  b.harness.frames(11);
  EXPECT_NEAR(b.x(), -1075, 1e-9);
  EXPECT_TRUE(b.right->visible());
}

// With an arrow bound past the strip's far end, and from there back to the
// start, the last step of each way would pass the end and stops on it.
TEST(SwipeStrip, AStepThatWouldPassAnEndStopsThere) {
  StripBar b;
  b.swipe = std::make_unique<SwipeStrip>(SwipeStrip::Metrics{kPitch, 1800, 1308, std::nullopt}, b.window, b.strip);
  b.swipe->setArrows(b.left, b.right);
  const auto steps = [&b](bool right, int count) {
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(right ? b.swipe->stepRight() : b.swipe->stepLeft());
      b.harness.frames(11);
    }
  };
  steps(true, 7);
  ASSERT_NEAR(b.x(), -7 * kPitch, 1e-9);
  ASSERT_LT(-8 * kPitch, b.leftmost()) << "the eighth step would pass the far end";
  steps(true, 1);
  EXPECT_DOUBLE_EQ(b.x(), b.leftmost());
  EXPECT_FALSE(b.right->visible());
  EXPECT_FALSE(b.swipe->stepRight());

  steps(false, 7);
  ASSERT_NEAR(b.x(), b.leftmost() + 7 * kPitch, 1e-9);
  ASSERT_LT(b.x(), -5);
  steps(false, 1);
  EXPECT_DOUBLE_EQ(b.x(), 0);
  EXPECT_FALSE(b.left->visible());
}

TEST(SwipeStrip, TheWindowClipsTouchesOnTheStrip) {
  StripBar b;
  // The strip's picture reaches on past the window's right edge (75 + 620 on the stage).
  auto* stage = &b.harness.stage();
  EXPECT_EQ(stage->hitTest(kWindowX + kWindowWidth + 25, kWindowY + 10), stage);
  EXPECT_TRUE(stage->hitTest(kWindowX + kWindowWidth - 25, kWindowY + 10)->isDescendantOf(b.strip.get()));
  EXPECT_DOUBLE_EQ(b.window->width(), kWindowWidth);
}

TEST(SwipeStrip, TheWindowClipsDrawing) {
  StripBar b(testkit::EngineHarness::Drawing::Gl);
  b.strip->addChild(std::make_shared<engine::Image>(
      engine::Texture::fromBitmap(engine::Bitmap(1908, 230, 0xFFFF0000))));
  const engine::Bitmap shot = b.harness.capture();
  EXPECT_EQ(testkit::pixelAt(shot, kWindowX + 300, kTouchY), 0xFFFF0000u);
  EXPECT_NE(testkit::pixelAt(shot, kWindowX + kWindowWidth + 20, kTouchY), 0xFFFF0000u);
  EXPECT_NE(testkit::pixelAt(shot, kWindowX - 20, kTouchY), 0xFFFF0000u);
}

TEST(SwipeStrip, AWiderTapSlackKeepsASmallDriftATap) {
  StripBar b;
  b.swipe = std::make_unique<SwipeStrip>(SwipeStrip::Metrics{kPitch, 1290, 1308, 10.0}, b.window, b.strip);
  b.swipe->listen();
  const double itemX = kWindowX + 10 + 50;
  b.drag(itemX, {itemX + 5, itemX + 10});
  EXPECT_EQ(b.picked, std::vector<int>{1});
  b.settle();
  b.drag(itemX, {itemX + 5, itemX + 11});
  EXPECT_EQ(b.picked, std::vector<int>{1});
}
