// The window's picture is kept from frame to frame: only what changed is drawn
// again, and what is shown stays pixel for pixel what drawing everything shows,
// both where the picture is kept in a picture of its own and copied into the
// window and where it is kept in the window's buffer itself (the offscreen
// window's buffer keeps what is drawn, as a window with a kept swap does).
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/app/GlWindow.h"
#include "engine/display/ClipContainer.h"
#include "engine/display/DrawInto.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestPictures.h"

using namespace engine;

namespace {
constexpr int kWidth = 200, kHeight = 160;

// A picture with a different colour in every pixel, so that a part drawn a
// pixel off, or not drawn again, shows.
TexturePtr ramp(int width, int height, uint8_t blue) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = bitmap.pixel(x, y);
      p[0] = static_cast<uint8_t>(x * 255 / width), p[1] = static_cast<uint8_t>(y * 255 / height), p[2] = blue;
      p[3] = 255;
    }
  }
  return Texture::fromBitmap(bitmap);
}

ParticleConfig sparkles() {
  ParticleConfig config;
  config.maxParticles = 20;
  config.lifespan = 0.5;
  config.speed = 60, config.speedVariance = 30;
  config.angleVariance = 3.14;
  config.startSize = 6, config.finishSize = 2;
  config.startColor = {1, 1, 0.5, 0.8}, config.finishColor = {1, 0.5, 0, 0};
  config.blendMode = BlendMode::Add;
  return config;
}

// A screen-sized stage whose parts move, turn, fade, animate, come and go and
// change their pictures, each frame something else, over still, overlapping,
// half-transparent parts.
class MovingPage {
 public:
  explicit MovingPage(testkit::EngineHarness& h) : h_(h) {
    h.engine().setScreen(kWidth, kHeight, {10, 5, 180, 144});  // black bars around the stage
    Stage& stage = h.stage();
    // The background leaves a strip on the right bare, where parts blend with the black.
    stage.addChild(std::make_shared<Image>(ramp(150, 144, 40)));
    auto veil = std::make_shared<Quad>(120, 60, 0x3060FF);
    veil->setAlpha(0.5);
    veil->setPosition(30, 40);
    stage.addChild(veil);
    stage.addChild(slider_);
    spinner_->setPivot(10, 5);
    spinner_->setPosition(100, 100);
    stage.addChild(spinner_);
    stage.addChild(fader_);
    fader_->setPosition(150, 10);
    auto atlas = testkit::solidFrameAtlas({"a", "b", "c"}, 12, 0xFFFFFFFF);
    clip_ = std::make_shared<MovieClip>(atlas->getTextures(""), 20);
    clip_->setPosition(20, 120);
    clip_->play();
    h.clock().add(clip_);
    stage.addChild(clip_);
    auto window = std::make_shared<ClipContainer>(Rect{0, 0, 40, 30});
    window->setPosition(140, 110);
    window->addChild(scrolled_);
    stage.addChild(window);
    sparks_->setPosition(60, 60);
    sparks_->seedRandom(1);  // the same sparks every run
    sparks_->start();
    h.clock().add(sparks_);
    stage.addChild(sparks_);
    painted_->clear(0x00FF00, 1);
    auto paintedImage = std::make_shared<Image>(painted_->texture());
    paintedImage->setPosition(5, 5);
    stage.addChild(paintedImage);
    relabelled_->setPosition(80, 130);
    stage.addChild(relabelled_);
  }

  // Moves the page on by one frame's worth of change.
  void step(int frame) {
    slider_->setPosition(10 + frame * 3.3, 50 + frame * 0.7);
    spinner_->setRotation(frame * 0.15);
    fader_->setAlpha(0.5 + 0.5 * ((frame % 7) / 7.0));
    scrolled_->setX(-frame * 1.5);
    if (frame == 6) h_.stage().addChildAt(visitor_, 2);  // comes between still parts
    if (frame == 14) visitor_->removeFromParent();
    if (frame % 4 == 0) {
      auto stamp = std::make_shared<Quad>(4, 4, 0xFF0000);
      stamp->setPosition(frame % 24, 8);
      engine::drawInto(*painted_, *stamp);
    }
    if (frame % 5 == 0) {
      // A label set anew: its old picture freed and a new one made (the GPU may give it the same name).
      relabelled_->texture()->dispose();
      relabelled_->setTexture(ramp(30, 10, static_cast<uint8_t>(frame * 9)));
    }
  }

 private:
  testkit::EngineHarness& h_;
  std::shared_ptr<Image> slider_ = std::make_shared<Image>(ramp(24, 18, 200));
  std::shared_ptr<Quad> spinner_ = std::make_shared<Quad>(20, 10, 0xFFFFFF);
  std::shared_ptr<Quad> fader_ = std::make_shared<Quad>(30, 30, 0xFF8000);
  std::shared_ptr<Image> scrolled_ = std::make_shared<Image>(ramp(120, 30, 90));
  std::shared_ptr<Quad> visitor_ = std::make_shared<Quad>(50, 50, 0x00FFFF);
  std::shared_ptr<ParticleSystem> sparks_ =
      std::make_shared<ParticleSystem>(sparkles(), Texture::fromBitmap(Bitmap(4, 4, 0xFFFFFFFF)));
  std::unique_ptr<RenderTexture> painted_ = std::make_unique<RenderTexture>(24, 12, 1, h_.engine().painter());
  std::shared_ptr<Image> relabelled_ = std::make_shared<Image>(ramp(30, 10, 0));
  MovieClipPtr clip_;
};

// The whole stage drawn afresh as into the window (rows from the bottom, so
// that edges on half pixels fall as they fall there), top row first.
Bitmap drawnWhole(testkit::EngineHarness& h) {
  Painter& painter = *h.engine().painter();
  FrameBuffer buffer(kWidth, kHeight);
  RenderTarget target = buffer.target(h.stage().stageWidth(), h.stage().stageHeight(), h.engine().viewport());
  target.likeTheWindow = true;
  painter.begin(target);
  h.stage().render(painter, painter.stageState());
  painter.finish();
  const Bitmap upsideDown = buffer.readPixels();
  Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) std::copy_n(upsideDown.pixel(0, kHeight - 1 - y), kWidth * 4, picture.pixel(0, y));
  return picture;
}

int differingPixels(const Bitmap& a, const Bitmap& b) {
  int count = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) count += a.argbAt(x, y) != b.argbAt(x, y);
  }
  return count;
}

enum class KeptIn { ItsOwnPicture, TheWindow };

// A test's engine, keeping the screen's picture where the test's case says.
class PartialRedraw : public ::testing::TestWithParam<KeptIn> {
 protected:
  testkit::EngineHarness harness(double stageWidth, double stageHeight) {
    testkit::EngineHarness h(stageWidth, stageHeight);
    h.engine().setWindowKeepsItsPicture(GetParam() == KeptIn::TheWindow);
    return h;
  }
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(KeptIn, PartialRedraw, ::testing::Values(KeptIn::ItsOwnPicture, KeptIn::TheWindow),
                         [](const ::testing::TestParamInfo<KeptIn>& info) {
                           return info.param == KeptIn::TheWindow ? "TheWindow" : "ItsOwnPicture";
                         });

TEST_P(PartialRedraw, EveryFrameShowsPixelForPixelWhatDrawingEverythingShows) {
  testkit::EngineHarness h = harness(180, 144);
  MovingPage page(h);
  int64_t partFrames = 0;
  for (int frame = 0; frame < 30; ++frame) {
    page.step(frame);
    h.frames(1);
    const Bitmap shown = testkit::readWindow(kWidth, kHeight);
    const Bitmap whole = drawnWhole(h);
    const int wrong = differingPixels(shown, whole);
    EXPECT_EQ(wrong, 0) << "frame " << frame << ": "
                        << h.writePng(shown, "partial-redraw-shown.png") << " against "
                        << h.writePng(whole, "partial-redraw-whole.png");
    if (wrong != 0) break;
    partFrames += h.engine().lastRedrawnPixels() < kWidth * kHeight;
  }
  // The comparison is worth something only when most frames drew a part.
  EXPECT_GE(partFrames, 25);
}

// Paints the top-left 4 x 4 pixels of the screen in the window red, behind the engine's back.
void markTheWindowsCorner() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, kHeight - 4, 4, 4);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

constexpr uint32_t kMark = 0xFFFF0000, kBlackBar = 0xFF000000;

// A still picture in black bars, with a small white square over it to move.
std::shared_ptr<Quad> moverOverARamp(testkit::EngineHarness& h) {
  h.engine().setScreen(kWidth, kHeight, {10, 5, 180, 144});
  h.stage().addChild(std::make_shared<Image>(ramp(180, 144, 0)));
  auto mover = std::make_shared<Quad>(10, 10, 0xFFFFFF);
  h.stage().addChild(mover);
  return mover;
}

TEST_P(PartialRedraw, AStillScreenIsNeitherDrawnNorShownAgainAndAMoveRedrawsOnlyItsPlaces) {
  testkit::EngineHarness h = harness(180, 144);
  const auto mover = moverOverARamp(h);
  h.frames(1);
  EXPECT_EQ(h.engine().lastRedrawnPixels(), kWidth * kHeight);  // the first picture is drawn whole
  markTheWindowsCorner();
  const int64_t shown = h.engine().shownFrameCount();
  h.frames(10);
  EXPECT_EQ(h.engine().shownFrameCount(), shown);
  mover->setPosition(50, 40);
  h.frames(1);
  EXPECT_EQ(h.engine().shownFrameCount(), shown + 1);
  // Its old and its new place (the stage sits at 10, 5 on the screen).
  EXPECT_EQ(h.engine().lastRedrawnPixels(), 2 * 10 * 10);
  Bitmap window = testkit::readWindow(kWidth, kHeight);
  EXPECT_EQ(window.argbAt(65, 50), 0xFFFFFFFFu);
  // A window that keeps its picture is drawn over only there; a picture
  // kept apart is copied over the whole window.
  EXPECT_EQ(window.argbAt(1, 1), GetParam() == KeptIn::TheWindow ? kMark : kBlackBar);
  // The window lost its picture: the next frame draws it whole though nothing moved.
  h.engine().redrawWholeScreen();
  h.frames(1);
  EXPECT_EQ(h.engine().shownFrameCount(), shown + 2);
  EXPECT_EQ(h.engine().lastRedrawnPixels(), kWidth * kHeight);
  EXPECT_EQ(testkit::readWindow(kWidth, kHeight).argbAt(1, 1), kBlackBar);
}

// Whether every pixel of `part` (screen pixels) lies in one of `areas`.
bool covered(const std::vector<Rect>& areas, const Rect& part) {
  for (double y = part.y; y < part.y + part.height; ++y) {
    for (double x = part.x; x < part.x + part.width; ++x) {
      const bool in = std::any_of(areas.begin(), areas.end(), [&](const Rect& a) {
        return x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height;
      });
      if (!in) return false;
    }
  }
  return true;
}

// A window that shows only the parts drawn again is told all of them since it
// last showed, also when the loop ran several frames in one turn.
TEST_P(PartialRedraw, TheWindowHearsOfEveryPartDrawnSinceItLastShowed) {
  testkit::EngineHarness h = harness(180, 144);
  const auto mover = moverOverARamp(h);
  const Rect whole{0, 0, kWidth, kHeight};
  h.frames(1);
  EXPECT_TRUE(covered(h.engine().takeShownAreas(), whole));
  mover->setPosition(50, 40);
  h.frames(1);
  mover->setPosition(100, 80);
  h.frames(1);
  const std::vector<Rect> areas = h.engine().takeShownAreas();
  // Its first, second and third places (the stage sits at 10, 5 on the screen).
  for (const Rect& place : {Rect{10, 5, 10, 10}, Rect{60, 45, 10, 10}, Rect{110, 85, 10, 10}}) {
    EXPECT_TRUE(covered(areas, place)) << place.x << ", " << place.y;
  }
  EXPECT_FALSE(covered(areas, Rect{150, 5, 10, 10}));
  EXPECT_TRUE(h.engine().takeShownAreas().empty());
  // Nobody took them for many frames: the whole window stands for them.
  for (int i = 0; i < 40; ++i) {
    mover->setPosition(i, 0);
    h.frames(1);
  }
  const std::vector<Rect> many = h.engine().takeShownAreas();
  EXPECT_EQ(many.size(), 1u);
  EXPECT_TRUE(covered(many, whole));
}

TEST_P(PartialRedraw, APlayingClipIsShownAtItsOwnRate) {
  testkit::EngineHarness h = harness(100, 100);
  h.engine().setScreen(100, 100, {0, 0, 100, 100});
  auto atlas = testkit::solidFrameAtlas({"a", "b"}, 8);
  auto clip = std::make_shared<MovieClip>(atlas->getTextures(""), 15);
  clip->play();
  h.clock().add(clip);
  h.stage().addChild(clip);
  h.frames(1);
  const int64_t shown = h.engine().shownFrameCount();
  h.frames(60);
  // 15 frames a second of the clip, nothing else on the screen.
  EXPECT_EQ(h.engine().shownFrameCount() - shown, 15);
}

// Each batch sent costs the driver its own work however little of it lands
// inside the part drawn again, so a part is drawn from the batches that can
// touch it only: by the places of all their quads, inside their clips.
TEST_P(PartialRedraw, APartIsDrawnAgainFromTheBatchesThatCanTouchItOnly) {
  testkit::EngineHarness h = harness(kWidth, kHeight);
  h.engine().setScreen(kWidth, kHeight, {0, 0, kWidth, kHeight});
  // One picture twice, one batch: the second quad alone lies under some places.
  const TexturePtr twice = ramp(60, 60, 10);
  h.stage().addChild(std::make_shared<Image>(twice));
  auto lower = std::make_shared<Image>(twice);
  lower->setPosition(0, 60);
  h.stage().addChild(lower);
  auto right = std::make_shared<Image>(ramp(60, 60, 20));
  right->setPosition(120, 0);
  h.stage().addChild(right);
  // Unclipped it would reach across the whole screen, through the mover's first places.
  auto window = std::make_shared<ClipContainer>(Rect{0, 0, 40, 30});
  window->setPosition(0, 130);
  window->addChild(std::make_shared<Image>(ramp(kWidth, 30, 30)));
  h.stage().addChild(window);
  auto mover = std::make_shared<Quad>(10, 10, 0xFFFFFF);
  mover->setPosition(150, 135);
  h.stage().addChild(mover);
  h.frames(1);
  struct Move {
    double x, y;
    int batches;  // sent to draw its old and new place again
  } moves[] = {
      {150, 145, 1},  // inside the clipped picture's unclipped reach: the mover alone
      {130, 20, 2},   // onto the right picture: nothing under the old place, the picture and the mover under the new
      {30, 80, 3},    // onto the lower copy: the right picture under the old place, the pair and the mover under the new
      {59, 20, 3},    // one pixel column over the upper copy: the pair under each place, and the mover
  };
  for (const Move& move : moves) {
    mover->setPosition(move.x, move.y);
    h.frames(1);
    EXPECT_EQ(h.engine().painter()->drawCalls() - h.engine().lastDrawCalls(), move.batches)
        << "to " << move.x << ", " << move.y;
    EXPECT_EQ(differingPixels(testkit::readWindow(kWidth, kHeight), drawnWhole(h)), 0)
        << "to " << move.x << ", " << move.y;
  }
}

// A quad's place is taken whole pixels wide: an edge past the middle of a
// pixel lights that pixel, so a quad that leaves must take it with it.
TEST_P(PartialRedraw, AQuadOnPartPixelsLeavesNothingBehindWhenItMoves) {
  testkit::EngineHarness h = harness(kWidth, kHeight);
  h.engine().setScreen(kWidth, kHeight, {0, 0, kWidth, kHeight});
  auto mover = std::make_shared<Quad>(10, 10, 0xFFFFFF);
  h.stage().addChild(mover);
  for (const Point& place : {Point{0.7, 0.7}, Point{50.2, 30.6}, Point{-0.6, 90.4}, Point{120.5, 20.5}, Point{3, 3}}) {
    mover->setPosition(place.x, place.y);
    h.frames(1);
    EXPECT_EQ(differingPixels(testkit::readWindow(kWidth, kHeight), drawnWhole(h)), 0)
        << "to " << place.x << ", " << place.y;
  }
}

TEST_P(PartialRedraw, DrawingWarmedUpShowsNothingAndTheFirstFrameIsStillDrawnWholeAndShown) {
  testkit::EngineHarness h = harness(180, 144);
  const auto mover = moverOverARamp(h);
  h.engine().warmUpDrawing();
  EXPECT_EQ(h.engine().shownFrameCount(), 0);
  // Behind the engine's back, and the stage moves on, before the first frame.
  markTheWindowsCorner();
  mover->setPosition(50, 40);
  h.frames(1);
  EXPECT_EQ(h.engine().shownFrameCount(), 1);
  EXPECT_EQ(h.engine().lastRedrawnPixels(), kWidth * kHeight);
  const Bitmap shown = testkit::readWindow(kWidth, kHeight);
  EXPECT_EQ(shown.argbAt(1, 1), kBlackBar);
  EXPECT_EQ(differingPixels(shown, drawnWhole(h)), 0) << h.writePng(shown, "warmed-up-first-frame.png");
}

// The offscreen window of tests, benchmarks and scripted runs draws into a
// pixel buffer: what was drawn is still there after presents, so the engine
// keeps its picture in it and draws only what changed.
TEST(OffscreenWindow, KeepsItsPictureAcrossPresents) {
  GlWindow& window = testkit::ensureGl();
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") != 0) GTEST_SKIP() << "not the offscreen driver";
  ASSERT_TRUE(window.keepsItsPicture());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glClearColor(0, 0, 0, 0);
  window.present({Rect{0, 0, 10, 10}});
  window.present({});
  EXPECT_EQ(testkit::readWindow(4, 4).argbAt(1, 1), 0xFF00FF00u);
}
