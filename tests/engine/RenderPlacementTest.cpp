// Pixels drawn on the real GL path land where the placement rules say.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestPictures.h"

using namespace engine;

namespace {
// Colours are compared as ARGB with alpha in the top byte. Where nothing was drawn, a captured
// picture is fully transparent, not black.
constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kNothing = 0x00000000;

struct Sample {
  int x, y;
  uint32_t expected;
};

// Uses EXPECT, so one run reports each wrong sample with its place instead of stopping at the
// first.
void expectSamples(const Bitmap& picture, const std::vector<Sample>& samples) {
  for (const Sample& s : samples) {
    EXPECT_EQ(picture.argbAt(s.x, s.y), s.expected) << "at (" << s.x << ", " << s.y << ")";
  }
}

// The left 20 columns are red and the right 20 blue. The two halves let a sample tell a mirrored
// or turned picture from an upright one, which a plain colour could not.
std::shared_ptr<Image> twoToneImage() {
  return std::make_shared<Image>(Texture::fromBitmap(testkit::twoToneBitmap(40, 20, kRed, kBlue)));
}
}  // namespace

TEST(RenderPlacement, ScaleThenClockwiseRotationThenOffset) {
  testkit::EngineHarness h(768, 1024);
  auto image = twoToneImage();
  // Follow the point (10, 10) in the red half: scaled to (20, 20), turned clockwise to (-20, 20),
  // then moved to (180, 120), the first sample below. The whole picture covers x 160 to 200 and y
  // 100 to 180.
  image->setScale(2);
  image->setRotation(M_PI / 2);
  image->setPosition(200, 100);
  h.stage().addChild(image);
  const Bitmap picture = h.capture();
  h.writePng(picture, "placement-rotated.png");
  // The picture's left (red) half turns down to y 100..140, its right (blue)
  // half to y 140..180, both left of x 200.
  expectSamples(picture, {{180, 120, kRed}, {180, 160, kBlue}, {165, 105, kRed}, {210, 120, kNothing},
                          {180, 185, kNothing}});
}

TEST(RenderPlacement, NegativeScaleMirrorsAboutTheOrigin) {
  testkit::EngineHarness h(768, 1024);
  auto image = twoToneImage();
  // The picture now runs left from x 400 to 360, with red nearest the origin at 380 to 400. The
  // sample at 405 lies where an unmirrored picture would have been.
  image->setScaleX(-1);
  image->setPosition(400, 300);
  h.stage().addChild(image);
  expectSamples(h.capture(), {{395, 310, kRed}, {365, 310, kBlue}, {405, 310, kNothing}});
}

TEST(RenderPlacement, PivotIsTheCentreOfScaleAndRotation) {
  testkit::EngineHarness h(768, 1024);
  auto image = twoToneImage();
  // The pivot is the point that lands on the position, so the picture covers 580 to 620 by 290 to
  // 310. Turned about its corner instead, it would lie wholly to the left of x 600 and above y
  // 300.
  image->setPivot(20, 10);
  image->setPosition(600, 300);
  image->setRotation(M_PI);  // half a turn about the centre: blue now on the left
  h.stage().addChild(image);
  expectSamples(h.capture(), {{585, 300, kBlue}, {615, 300, kRed}, {575, 300, kNothing}, {600, 288, kNothing}});
}

TEST(RenderPlacement, AnImageTurnedInTheMiddleOfABatchIsStillTurned) {
  testkit::EngineHarness h(768, 1024);
  auto upright = twoToneImage();
  upright->setPosition(100, 500);
  // Shares the first image's texture, without which the two could not go out in a single draw
  // call.
  auto turned = std::make_shared<Image>(upright->texture());
  turned->setPivot(20, 10);
  turned->setPosition(600, 300);
  turned->setRotation(M_PI / 2);  // a quarter turn about the centre: red above, blue below
  h.stage().addChild(upright);
  h.stage().addChild(turned);
  // The turned image covers x 590 to 610 and y 280 to 320. The sample at (585, 300) would be
  // inside it had the turn been lost, since upright it reaches from 580 to 620.
  expectSamples(h.capture(), {{105, 510, kRed}, {135, 510, kBlue}, {600, 285, kRed}, {600, 315, kBlue},
                              {585, 300, kNothing}});
  // Rendered once more so that the count read next belongs to a plain render and not to the
  // capture above.
  h.engine().render();
  EXPECT_EQ(h.engine().lastDrawCalls(), 1);  // one texture, one call: the turned quad continued the batch
}

TEST(RenderPlacement, NestedScalesMultiply) {
  testkit::EngineHarness h(768, 1024);
  auto outer = std::make_shared<Container>();
  auto inner = std::make_shared<Container>();
  auto quad = std::make_shared<Quad>(100, 100, 0x00FF00);
  outer->setScale(2);
  outer->setPosition(10, 10);
  // Together with the outer scale of 2 this comes to 1, so the quad keeps its 100 units. The inner
  // position is scaled by the outer container only, which turns 50 into 100.
  inner->setScale(0.5);
  inner->setPosition(50, 50);
  inner->addChild(quad);
  outer->addChild(inner);
  h.stage().addChild(outer);
  // 10 + 2 * (50 + 0.5 * 0..100) = 110..210
  expectSamples(h.capture(), {{112, 112, 0xFF00FF00}, {208, 208, 0xFF00FF00}, {105, 150, kNothing}, {215, 150, kNothing}});
}

TEST(RenderPlacement, LetterboxBarsAreBlackAndTheStageFillsTheViewport) {
  testkit::EngineHarness h(768, 1366);
  // A screen taller than 1366:768: the stage keeps its aspect, centred.
  const int width = 120, height = 300;
  const double viewportHeight = width * 1366.0 / 768.0;  // 213.4
  const double top = (height - viewportHeight) / 2;       // 43.3
  // The window's size comes first, then the part of it the stage fills. The rectangle stays
  // fractional here, so its edges fall inside pixel rows.
  h.engine().setScreen(width, height, {0, top, static_cast<double>(width), viewportHeight});
  h.stage().addChild(std::make_shared<Quad>(768, 1366, 0xFFFFFF));
  h.engine().render();
  const Bitmap window = testkit::readWindow(width, height);
  h.writePng(window, "letterbox-window.png");
  constexpr uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;
  // The stage spans 43.3 to 256.7. Rows 42 and 44 lie wholly on either side of the upper edge, as
  // 255 and 258 do at the lower one; row 43, which the edge cuts, is not sampled.
  EXPECT_EQ(window.argbAt(60, 0), kBlack);
  EXPECT_EQ(window.argbAt(60, 42), kBlack);
  EXPECT_EQ(window.argbAt(60, 44), kWhite);
  EXPECT_EQ(window.argbAt(60, 255), kWhite);
  EXPECT_EQ(window.argbAt(60, 258), kBlack);
  EXPECT_EQ(window.argbAt(60, 299), kBlack);
  // The way back, from window to stage: the viewport's top edge is stage y 0 and its right edge is
  // stage x 768.
  EXPECT_EQ(h.engine().screenToStage(60, top).y, 0);
  EXPECT_NEAR(h.engine().screenToStage(120, top + viewportHeight).x, 768, 1e-9);
}

TEST(RenderPlacement, TrimmedFramesDrawAtTheirOffsetAndMeasureTheirBox) {
  testkit::EngineHarness h(768, 1024);
  pugi::xml_document doc;
  doc.load_string(R"(<TextureAtlas>
    <SubTexture name="dot" x="0" y="0" width="10" height="10" frameX="-30" frameY="-20" frameWidth="50" frameHeight="40"/>
  </TextureAtlas>)");
  // The sheet is the dot alone, 10 by 10. Its negative frame offsets mean that it sits 30 right
  // and 20 down inside a box of 50 by 40, so on the stage it covers 130 to 140 by 120 to 130.
  TextureAtlas atlas(Texture::fromBitmap(Bitmap(10, 10, kRed)), doc);
  auto image = std::make_shared<Image>(atlas.getTexture("dot"));
  image->setPosition(100, 100);
  h.stage().addChild(image);
  // Size is that of the whole box, not of the ten texels kept, so layout does not change when a
  // picture is trimmed.
  EXPECT_EQ(image->width(), 50);
  EXPECT_EQ(image->height(), 40);
  expectSamples(h.capture(), {{135, 125, kRed}, {125, 125, kNothing}, {135, 115, kNothing}});
}

TEST(RenderPlacement, FreedTextureDrawsNothingAndKeepsItsSize) {
  testkit::EngineHarness h(768, 1024);
  auto image = twoToneImage();
  h.stage().addChild(image);
  image->texture()->dispose();
  // A second disposal must change nothing, and the image that still holds the texture goes on
  // reporting its width of 40.
  image->texture()->dispose();
  EXPECT_EQ(image->width(), 40);
  EXPECT_EQ(h.capture().argbAt(5, 5), kNothing);
}

TEST(RenderPlacement, AlphaZeroAndInvisibleObjectsAreNotDrawn) {
  testkit::EngineHarness h(768, 1024);
  auto hidden = std::make_shared<Quad>(50, 50, 0xFFFFFF);
  auto clear = std::make_shared<Quad>(50, 50, 0xFFFFFF);
  hidden->setVisible(false);
  clear->setAlpha(0);
  clear->setX(100);
  h.stage().addChild(hidden);
  h.stage().addChild(clear);
  h.engine().render();
  // Counts calls instead of looking at pixels: an object with alpha 0 would leave no mark even if
  // it were sent to the GPU.
  EXPECT_EQ(h.engine().lastDrawCalls(), 0);
}

TEST(RenderPlacement, EveryChangeOfPlacementMovesAnObjectAlreadyPlaced) {
  // One way of changing placement. The name appears in a failure's message, since the rows all run
  // through the same checks.
  struct Change {
    const char* what;
    std::function<void(DisplayObject&)> apply;
    Point corner;  // where the 10 x 20 quad's far corner lands in its parent
  };
  // The corner starts at (10, 20). A width of 30 triples x to 30, a quarter turn clockwise takes
  // it to (-20, 10), and a pivot on the corner itself brings it to (0, 0).
  const Change changes[] = {
      {"x", [](DisplayObject& o) { o.setX(5); }, {15, 20}},
      {"y", [](DisplayObject& o) { o.setY(5); }, {10, 25}},
      {"position", [](DisplayObject& o) { o.setPosition(1, 2); }, {11, 22}},
      {"scale", [](DisplayObject& o) { o.setScale(2); }, {20, 40}},
      {"scale x", [](DisplayObject& o) { o.setScaleX(-1); }, {-10, 20}},
      {"scale y", [](DisplayObject& o) { o.setScaleY(0.5); }, {10, 10}},
      {"width", [](DisplayObject& o) { o.setWidth(30); }, {30, 20}},
      {"height", [](DisplayObject& o) { o.setHeight(10); }, {10, 10}},
      {"rotation", [](DisplayObject& o) { o.setRotation(M_PI / 2); }, {-20, 10}},
      {"pivot", [](DisplayObject& o) { o.setPivot(10, 20); }, {0, 0}},
  };
  for (const Change& change : changes) {
    Quad quad(10, 20);
    // The matrix is asked for before the change on purpose. If a setter altered its value but left
    // an already computed matrix in use, only an object placed beforehand would show it.
    EXPECT_EQ(quad.transformationMatrix().apply(10, 20).x, 10);  // placed once, as drawing does
    change.apply(quad);
    const Point corner = quad.transformationMatrix().apply(10, 20);
    EXPECT_NEAR(corner.x, change.corner.x, 1e-9) << change.what;
    EXPECT_NEAR(corner.y, change.corner.y, 1e-9) << change.what;
  }
}

TEST(RenderPlacement, PicturesArePremultipliedOnTheirWayToTheGpu) {
  struct Pixel {
    uint8_t r, g, b, a;
  };
  // Covers full, half, the smallest and no alpha. The last still carries white in its colour
  // bytes, none of which may reach the screen.
  const Pixel pixels[] = {{200, 100, 50, 255}, {200, 100, 50, 128}, {255, 255, 255, 1}, {255, 255, 255, 0}};
  // Each colour three texels wide, so the middle one is sampled alone.
  Bitmap picture(12, 1);
  for (int x = 0; x < 12; ++x) {
    const Pixel& from = pixels[x / 3];
    uint8_t* p = picture.pixel(x, 0);
    p[0] = from.r, p[1] = from.g, p[2] = from.b, p[3] = from.a;
  }
  // A loaded picture arrives premultiplied already and is sent as it is.
  Bitmap loaded = picture;
  loaded.premultiply();
  testkit::EngineHarness h(120, 10);
  // The stage and the window are the same size, so one stage unit is one pixel and the sample
  // positions below need no conversion.
  h.engine().setScreen(120, 10, {0, 0, 120, 10});
  for (const Bitmap* sent : {&picture, &loaded}) {
    auto image = std::make_shared<Image>(Texture::fromBitmap(*sent));
    // Twelve texels become 120 pixels, 30 for each colour. Sampling at 15 within each block hits
    // its middle texel, whose neighbours have the same colour, so texture filtering cannot mix in
    // another.
    image->setScale(10);
    h.stage().addChild(image);
    h.engine().render();
    // Taken off before the second round, or that would draw over the first picture. The window
    // still shows what was rendered a moment ago.
    h.stage().removeChildren();
    const Bitmap shown = testkit::readWindow(120, 10);
    for (int i = 0; i < 4; ++i) {
      const Pixel& p = pixels[i];
      // Adding 127 makes the integer division round to the nearest: 200 at alpha 128 gives 25727 /
      // 255 = 100, and 255 at alpha 1 gives 1.
      auto times = [&](uint8_t c) { return static_cast<uint32_t>((c * p.a + 127) / 255); };
      const uint32_t over = (times(p.r) << 16) | (times(p.g) << 8) | times(p.b);  // over black
      EXPECT_EQ(shown.argbAt(i * 30 + 15, 5) & 0xFFFFFF, over)
          << "alpha " << int(p.a) << (sent == &loaded ? ", premultiplied at load" : "");
    }
  }
}
