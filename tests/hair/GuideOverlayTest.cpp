// The tutorial layer on its own: a page on a stand-in hub, real GL drawing,
// the wash table and small hand-made steps for the extras and the lock.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/display/Quad.h"
#include "engine/runtime/StoredRecord.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/pages/guide/GuideOverlay.h"
#include "game/pages/hair/WashGuide.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestPictures.h"

using namespace game;

namespace {

// Shared by the guides here that get a flag. finish() sets it and start() refuses once it is set,
// so each test needs it clear at its beginning.
constexpr GuideFlag kWashFlag{0, 0};

// The parameter is the stage height. The page hangs on a hub, because the guide puts its layer,
// caption and extras on the page's parent, above the page.
class GuideOverlayTest : public ::testing::TestWithParam<double> {
 protected:
  GuideOverlayTest() : harness_(768, GetParam()) {
    // The state is global, so a language or a finished flag left by an earlier test would change
    // what this one sees.
    state() = SharedState{};
    // Height 1024 gives ratioY2 = 0 and ratioY = -171; height 1366 gives 171 and 0. The difference
    // is -171 both times, so the full-screen top lies at page y -171 on either stage.
    state().ratioY2 = (GetParam() - 1024) / 2;
    state().ratioY = (GetParam() - 1366) / 2;
    engine::StoredRecord::setDataFolder(testkit::freshTestFolder("records"));
    MyShare::checks();  // the stored game opens in this test's folder
    hub_ = std::make_shared<Face>();
    hub_->setName("hub");
    page_ = std::make_shared<Face>(kHair);
    page_->setName("page");
    page_->setY(state().ratioY2);
    // A white sheet over the whole screen, so the dim layer shows in captures.
    auto sheet = std::make_shared<engine::Quad>(768, 1366, 0xFFFFFF);
    sheet->setY(-171);
    page_->addChild(sheet);
    hub_->addChild(page_);
    harness_.stage().addChild(hub_);
  }
  ~GuideOverlayTest() override { engine::StoredRecord::setDataFolder(""); }

  double r2() const { return state().ratioY2; }
  // The four wash buttons where the hair page puts them (142 x 115 each).
  std::array<engine::Rect, 4> tools() const {
    // These are page coordinates with ratioY2 already inside, and the page itself stands at
    // ratioY2. On the screen a button's top is therefore 909 + 2 * ratioY2: 909 on the short
    // stage, 1251 on the tall one.
    std::array<engine::Rect, 4> rects;
    for (int n = 0; n < 4; ++n) rects[n] = {50.75 + 174.85 * n, 909 + r2(), 142, 115};
    return rects;
  }
  engine::Bitmap drawn() {
    harness_.frames(1);
    return harness_.capture();
  }

  // Declared before the display objects, so it is destroyed after they are released.
  testkit::EngineHarness harness_;
  FacePtr hub_, page_;
};

INSTANTIATE_TEST_SUITE_P(Stages, GuideOverlayTest, ::testing::Values(1024.0, 1366.0),
                         [](const auto& info) { return "height" + std::to_string(int(info.param)); });

// Every pixel of the half-size layer: clear inside the holes, 0.6 black outside.
void expectLayer(const engine::Bitmap& layer, const std::vector<engine::Rect>& holes) {
  // Counts every wrong pixel but reports just the first three, since a misplaced hole can spoil
  // thousands.
  int wrong = 0;
  for (int y = 0; y < layer.height(); ++y) {
    for (int x = 0; x < layer.width(); ++x) {
      bool inHole = false;
      // A pixel belongs to a hole when its centre does. A hole from x 25.375 to 96.375 takes
      // pixels 25 to 95, because 96.5 is already past the right edge.
      for (const engine::Rect& h : holes) inHole |= x + 0.5 >= h.x && x + 0.5 < h.right() && y + 0.5 >= h.y && y + 0.5 < h.bottom();
      const uint32_t expected = inHole ? 0x00000000u : 0x99000000u;
      if (layer.argbAt(x, y) != expected && ++wrong <= 3) {
        ADD_FAILURE() << "layer pixel (" << x << ", " << y << ") is " << std::hex << layer.argbAt(x, y);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_P(GuideOverlayTest, DimsEverythingButTheHoleFromTheFullScreenTop) {
  GuideOverlay guide(*page_);
  ASSERT_TRUE(guide.start(hair::washGuideSteps(tools()), kWashFlag));
  const engine::ImagePtr& layer = guide.layerImage();
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->parent(), hub_.get());
  // The layer is 384 x 683 pixels. At scale 2 from ratioY it covers 768 x 1366, which is more than
  // the short stage shows.
  EXPECT_DOUBLE_EQ(layer->y(), state().ratioY);
  EXPECT_DOUBLE_EQ(layer->scaleX(), 2);
  EXPECT_FALSE(layer->touchable());

  // Step 1: the shower button, (50.75, 909 + ratioY2) page = layer (25.375, (1080 + ratioY2) / 2).
  expectLayer(guide.layer()->readPixels(), {{25.375, (1080 + r2()) / 2, 71, 57.5}});
  engine::Bitmap screen = drawn();
  // The row is 51 below the button's top, and x 120 lies within 50.75 to 192.75. White under 0.6
  // black leaves 255 * 0.4 = 102, the 0x66 of the dimmed samples.
  EXPECT_EQ(screen.argbAt(120, int(960 + 2 * r2())), 0xFFFFFFFFu) << "inside the shower hole";
  EXPECT_EQ(screen.argbAt(20, int(960 + 2 * r2())), 0xFF666666u) << "beside the shower button";

  // Every step's hole: the page rectangle at half size from page y -171.
  const GuideSteps steps = hair::washGuideSteps(tools());
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    // show() jumps to a step and must remove the previous hole, or the layer would keep two. Steps
    // count from 1, the table from 0.
    guide.show(n);
    const engine::Rect& h = steps[n - 1].hole;
    expectLayer(guide.layer()->readPixels(), {{h.x / 2, (h.y + 171) / 2, h.width / 2, h.height / 2}});
  }
  guide.show(3);  // the hair area 179, 124, 410 x 600: quad 205 x 300 at (89.5, 147.5)
  expectLayer(guide.layer()->readPixels(), {{89.5, 147.5, 205, 300}});
  screen = drawn();
  EXPECT_EQ(screen.argbAt(384, int(400 + r2())), 0xFFFFFFFFu) << "inside the hair hole";
  EXPECT_EQ(screen.argbAt(100, int(400 + r2())), 0xFF666666u) << "beside the hair";
  EXPECT_EQ(screen.argbAt(384, 0), 0xFF666666u) << "the screen's top is dimmed too";
  EXPECT_EQ(screen.argbAt(384, int(GetParam()) - 1), 0xFF666666u) << "and its bottom";
  harness_.writePng(screen, "guide_wash_step3_" + std::to_string(int(GetParam())) + ".png");
}

TEST_P(GuideOverlayTest, CaptionsStandAboveTheirHolesInTheChosenLanguage) {
  struct Case {
    int step;
    const char* language;
    double x, hubY;  // hubY without ratioY2 terms
    int ratioY2s;    // how many times ratioY2 adds to the hub y
    const char* text;
  };
  // A caption starts 80 above its hole: 909 - 80 = 829 and 124 - 80 = 44. Step 1 lines up with the
  // button's left edge, step 2 is centred on it with a 400 wide box (225.6 + 71 - 200 = 96.6), and
  // step 7 ends at its right edge. ratioY2 counts twice for buttons, whose rectangles already hold
  // it once, and once for the hair area.
  const Case cases[] = {
      {1, "en", 50.75, 829, 2, "Tap to wash hair"},
      {2, "en", 225.6 + 71 - 200, 829, 2, "Tap to shampoo"},
      {3, "en", 84, 44, 1, "Drag your finger into hair"},
      {7, "en", 575.3 + 142 - 400, 829, 2, "Tap hairbrush"},
      {3, "th", 84, 44, 1, "ถูให้ทั่วทรงผม"},
      {5, "de", 400.45 + 71 - 200, 829, 2, "แตะไดร์เป่าผม"},  // anything but "en" is Thai
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    state().mainlng = c.language;
    // Each case gets its own guide. The last one is disposed when it goes out of scope and was
    // never finished, so the flag stays clear and this one can start.
    GuideOverlay guide(*page_);
    guide.start(hair::washGuideSteps(tools()), kWashFlag);
    guide.show(c.step);
    const engine::TextFieldPtr& caption = guide.caption();
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->parent(), hub_.get());
    EXPECT_EQ(caption->text(), c.text);
    EXPECT_NEAR(caption->x(), c.x, 1e-9);
    EXPECT_NEAR(caption->y(), c.hubY + c.ratioY2s * r2(), 1e-9);
    EXPECT_EQ(caption->format().size, 32);
    EXPECT_EQ(caption->format().rgb, 0xFFFFFFu);
    EXPECT_FALSE(caption->touchable());
    // The text really draws: Thai glyphs included.
    const engine::Bitmap drawnText = caption->picture();
    // Counts pixels more than half opaque, so a caption with the right text but an empty picture
    // still fails.
    int inked = 0;
    for (int y = 0; y < drawnText.height(); ++y)
      for (int x = 0; x < drawnText.width(); ++x) inked += (drawnText.argbAt(x, y) >> 24) > 128;
    EXPECT_GT(inked, 100);
  }
}

TEST_P(GuideOverlayTest, TakingAStepDownClearsTheLayerAndTheNextStepShowsAgain) {
  GuideOverlay guide(*page_);
  guide.start(hair::washGuideSteps(tools()), kWashFlag);
  guide.takeDown();
  EXPECT_FALSE(guide.caption());
  EXPECT_FALSE(guide.stepShowing());
  ASSERT_TRUE(guide.layerImage());
  EXPECT_EQ(guide.layerImage()->parent(), hub_.get()) << "the layer's image stays on the hub";
  // One hole as large as the layer means that every pixel is clear.
  expectLayer(guide.layer()->readPixels(), {{0, 0, 384, 683}});
  EXPECT_EQ(drawn().argbAt(100, 300), 0xFFFFFFFFu) << "nothing is dimmed between steps";

  // Taking step 1 down does not lose the place: next() goes on to step 2.
  guide.next();
  EXPECT_EQ(guide.stepGuide(), 2);
  ASSERT_TRUE(guide.caption());
  EXPECT_EQ(guide.caption()->text(), "Tap to shampoo");
  // Layer, then caption, on top of the hub.
  EXPECT_EQ(hub_->getChildIndex(guide.caption().get()), hub_->numChildren() - 1);
  EXPECT_EQ(hub_->getChildIndex(guide.layerImage().get()), hub_->numChildren() - 2);
  EXPECT_EQ(drawn().argbAt(100, 300), 0xFF666666u);
}

TEST_P(GuideOverlayTest, FinishingSetsAndStoresTheFlagAndFreesTheLayer) {
  GuideOverlay guide(*page_);
  guide.start(hair::washGuideSteps(tools()), kWashFlag);
  guide.show(8);
  // Counted while step 8 is up, so that the drop after finish() shows that textures were really
  // released.
  const int texturesWhileShowing = engine::TextureStorage::liveCount();
  guide.finish();
  EXPECT_FALSE(guide.isGuide());
  EXPECT_TRUE(kWashFlag.isSet());
  EXPECT_EQ(hub_->numChildren(), 1) << "only the page is left on the hub";
  EXPECT_LT(engine::TextureStorage::liveCount(), texturesWhileShowing);
  guide.next();  // nothing runs any more
  EXPECT_FALSE(guide.caption());

  // Wipes the progress in memory and loads the stored game again, so a set flag can come only from
  // the record.
  state().allGuide = freshGuideProgress();
  MyShare::checks();
  EXPECT_TRUE(kWashFlag.isSet()) << "the flag was saved";
  EXPECT_FALSE(guide.start(hair::washGuideSteps(tools()), kWashFlag)) << "a finished guide never shows again";
  EXPECT_EQ(hub_->numChildren(), 1);
}

TEST_P(GuideOverlayTest, LeavingMidGuideTakesEverythingOffTheHubAndKeepsTheFlag) {
  // Counted before the guide and its pictures exist. The equal count at the end covers the layer,
  // the caption and the arrow's atlas.
  const int texturesBefore = engine::TextureStorage::liveCount();
  {
    GuideOverlay guide(*page_);
    // Step 8 needs just the arrow, so the second atlas may be null here.
    guide.setPictures(testkit::solidFrameAtlas({"arrow"}), nullptr);
    guide.start(hair::washGuideSteps(tools()), kWashFlag);
    guide.show(8);
    ASSERT_TRUE(guide.picture());
    guide.dispose();
    EXPECT_FALSE(guide.isGuide());
    EXPECT_EQ(hub_->numChildren(), 1);
    EXPECT_FALSE(kWashFlag.isSet());
    // An abandoned guide may start again because dispose() left the flag clear. This second run is
    // left open on purpose, for the destructor to clean up.
    EXPECT_TRUE(guide.start(hair::washGuideSteps(tools()), kWashFlag));
    EXPECT_EQ(guide.stepGuide(), 1) << "the next visit starts at step 1";
  }
  EXPECT_EQ(hub_->numChildren(), 1) << "destroying the guide disposes it too";
  EXPECT_EQ(engine::TextureStorage::liveCount(), texturesBefore);
}

TEST_P(GuideOverlayTest, ExtrasStandAtTheirPagePointsAndTakeNoTouches) {
  GuideOverlay guide(*page_);
  guide.setPictures(testkit::solidFrameAtlas({"arrow"}, 8), testkit::solidFrameAtlas({"cblue0", "cblue1"}, 8));
  GuideSteps steps = hair::washGuideSteps(tools());
  // The wash table has eight steps, so this one becomes step 9. It brings the second hole and the
  // pointer.
  GuideStep cut;
  cut.hole = {192, 376, 180, 344};
  cut.boxWidth = 600;
  // Given in layer pixels, unlike the first hole: it reaches the layer unchanged, while {192, 376,
  // 180, 344} becomes {96, 273.5, 90, 172}.
  cut.secondHole = engine::Rect{4.5, 214.5, 32, 36.5};
  cut.pointer = GuideStep::Pointer{"cblue", {608.65, 612.95}, true};
  steps.push_back(cut);
  guide.start(steps, kWashFlag);

  guide.show(8);
  const engine::ImagePtr& arrow = guide.picture();
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->parent(), hub_.get());
  EXPECT_DOUBLE_EQ(arrow->x(), 649.3);
  // Extras are given in page coordinates but hang on the hub, so the page's own offset is added.
  EXPECT_DOUBLE_EQ(arrow->y(), 614.1 + r2());
  EXPECT_EQ(arrow->rotation(), std::numbers::pi);
  EXPECT_FALSE(arrow->touchable());
  EXPECT_EQ(hub_->getChildIndex(arrow.get()), hub_->numChildren() - 1);

  guide.show(9);
  EXPECT_FALSE(guide.picture()) << "a new step drops the old extras";
  const MyMoviePtr& pointer = guide.pointer();
  ASSERT_TRUE(pointer);
  EXPECT_DOUBLE_EQ(pointer->x(), 608.65);
  EXPECT_DOUBLE_EQ(pointer->y(), 612.95 + r2());
  // The true in the step's pointer mirrors it. The picture then extends to the left of its x.
  EXPECT_EQ(pointer->scaleX(), -1);
  EXPECT_FALSE(pointer->touchable());
  harness_.frames(6);  // 12 fps: a new frame every 5 displayed frames
  EXPECT_GE(pointer->currentFrame(), 1) << "the pointer runs on the clock";
  expectLayer(guide.layer()->readPixels(), {{96, 273.5, 90, 172}, {4.5, 214.5, 32, 36.5}});
  // Hides just the pointer; the hole and the caption stay up.
  guide.hidePointer();
  EXPECT_FALSE(pointer->visible());
  EXPECT_TRUE(guide.stepShowing());

  // Touches go through every guide object to what lies below.
  guide.show(8);
  // The 8 pixel arrow is turned by half a circle about (649.3, 614.1), so it covers the area up
  // and to the left, where (645, 610) lies. The hit must be the page's first child, the white
  // sheet.
  for (const engine::Point at : {engine::Point{645, 610}, engine::Point{100, 320}}) {
    EXPECT_EQ(hub_->hitTest(at.x, at.y + r2()), page_->getChildAt(0).get()) << "arrow, caption";
  }
  guide.show(9);
  // The mirrored 8 pixel pointer spans x 600.65 to 608.65 and y from 612.95, so this point is on
  // it.
  EXPECT_EQ(hub_->hitTest(605, 615 + r2()), page_->getChildAt(0).get()) << "pointer";
}

TEST_P(GuideOverlayTest, TheToolLockLeavesOnlyTheToolToUse) {
  for (int n = 1; n <= 6; ++n) {
    auto button = std::make_shared<engine::Quad>(10, 10);
    page_->addChild(button);
    // The lock finds its tools as page members, by the prefix and a number from 1 to the given
    // count.
    page_->setMember("btncut" + std::to_string(n), button);
  }
  auto touchable = [&] {
    std::string pattern;
    for (int n = 1; n <= 6; ++n) pattern += page_->member("btncut" + std::to_string(n))->touchable() ? '1' : '0';
    return pattern;
  };
  GuideOverlay guide(*page_);
  guide.setToolLock("btncut", 6);
  guide.start(hair::washGuideSteps(tools()), kWashFlag);
  EXPECT_EQ(touchable(), "111111") << "starting locks nothing by itself";
  // A number from 1 to 6 leaves that tool alone, 0 locks all and 7, one past the count, unlocks
  // all. The calls run on one guide, so each must replace the lock before it and also free tools
  // that were locked.
  const std::pair<int, const char*> cases[] = {{1, "100000"}, {0, "000000"}, {3, "001000"},
                                               {6, "000001"}, {7, "111111"}, {5, "000010"}};
  for (const auto& [n, pattern] : cases) {
    guide.enableButtons(n);
    EXPECT_EQ(touchable(), pattern) << "enableButtons(" << n << ")";
  }
  // The last case left just tool 5 free, so finish() has locks to lift.
  guide.finish();
  EXPECT_EQ(touchable(), "111111") << "the end unlocks every tool";
}

}  // namespace
