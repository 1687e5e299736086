// The style book on the hub: its drop and rise, its pages and numbers, the
// choice of a style and what the catcher keeps from the hub.
#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "game/core/LoadChain.h"
#include "game/core/SharedState.h"
#include "game/pages/hair/StyleBook.h"
#include "game/pages/look/LookLoads.h"
#include "tests/support/game/PageRig.h"

using namespace game;
using namespace game::hair;

namespace {

// Runs the style book on a hub at two screen settings. The fixture loads two atlases, then builds
// the book with hooks that write every callback as a word into one log, so the tests can compare
// the order of events. The page number lives in the shared state: a test sets it before opening,
// and the book reads it and changes it as pages turn. The book moves only as the rig runs frames,
// so a test has to let a whole drop or rise pass before it relies on the book being down or up.
constexpr int kMoveFrames = 61;  // one second and the frame that ends it

class Book : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override {
    if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built (target art_pack)";
    rig_ = std::make_unique<pagestest::PageRig>(GetParam(), testkit::EngineHarness::Drawing::None,
                                                pagestest::artPackRoot());
    // Steps 1 and 2 load one atlas each, and the step after them marks the end. The lambda refers
    // to the chain by reference, so the chain has to stay alive until the wait below is over.
    LoadChain chain([&](int step) {
      if (step == 1) return loadAtlas(chain, {"assetHair/hairAsset.png", "hairAssetXML"}, pageAtlas_);
      if (step == 2) return loadAtlas(chain, {"assetHair/hairFashion.png", "hairFashionXML"}, bookAtlas_);
      loaded_ = true;
    });
    chain.start();
    ASSERT_TRUE(rig_->framesUntil([&] { return loaded_; }));
    StyleBook::Hooks hooks;
    hooks.down = [this] { log_.push_back("down"); };
    hooks.up = [this] { log_.push_back("up"); };
    hooks.closing = [this] { log_.push_back("closing"); };
    hooks.chosen = [this](int style, BookSlot) { log_.push_back("chose " + std::to_string(style)); };
    book_ = std::make_unique<StyleBook>(rig_->hub(), pageAtlas_, bookAtlas_, hooks);
  }
  void TearDown() override {
    // The book goes before the rig because it was built on the rig's hub. This also runs after a
    // skipped set-up, when both pointers are null and the resets do nothing.
    book_.reset();
    rig_.reset();
  }

  void openAndWait(bool guided = false) {
    book_->open(guided);
    rig_->frames(kMoveFrames);
  }
  // The child must exist, since the result is dereferenced unchecked. A test for a missing child
  // asks the sprite itself.
  engine::DisplayObject& part(const std::string& name) { return *book_->sprite()->getChildByName(name); }
  int frameOf(const std::string& name) { return static_cast<engine::MovieClip&>(part(name)).currentFrame(); }
  void tapButton(const std::string& name) {
    // The box is read at the moment of the tap, so the tap lands on the button at either screen
    // setting.
    const engine::Rect box = part(name).bounds(nullptr);
    rig_->harness().tap(box.x + box.width / 2, box.y + box.height / 2);
    rig_->frames(1);
  }
  // Sends a single move straight to the end point, so only the two ends of the stroke matter and
  // not a path between them.
  void stroke(double fromX, double fromY, double toX, double toY) {
    rig_->harness().down(fromX, fromY);
    rig_->harness().move(toX, toY);
    rig_->harness().up(toX, toY);
    rig_->frames(1);
  }

  std::unique_ptr<pagestest::PageRig> rig_;
  engine::TextureAtlasPtr pageAtlas_, bookAtlas_;
  bool loaded_ = false;
  std::unique_ptr<StyleBook> book_;
  std::vector<std::string> log_;
};

}  // namespace

TEST_P(Book, DropsInOneSecondOnTheStoredPage) {
  state().fashionPage = 1;
  book_->open(false);
  // Opening puts the book at its upper position at once, and the drop starts from there.
  EXPECT_EQ(book_->sprite()->y(), StyleBook::kUpY);
  EXPECT_FALSE(book_->sprite()->touchable());
  rig_->frames(30);
  EXPECT_NEAR(book_->sprite()->y(), StyleBook::kUpY / 2, 15);
  EXPECT_FALSE(book_->isDown());
  rig_->frames(kMoveFrames - 30);
  EXPECT_EQ(book_->sprite()->y(), 0);
  EXPECT_TRUE(book_->isDown());
  EXPECT_EQ(log_, std::vector<std::string>{"down"});
  EXPECT_EQ(rig_->hub().getChildIndex(book_->sprite().get()), rig_->hub().numChildren() - 1);
  EXPECT_FALSE(part("btnLeft").visible());
  EXPECT_TRUE(part("btnRight").visible());
  // Clip frames count from 0, so style n stands on frame n - 1.
  EXPECT_EQ(frameOf("upperStyle"), 0);
  EXPECT_EQ(frameOf("lowerStyle"), 1);
  // Page 1: style 1 needs 1, 0, 1, 0, 3, 1; style 2 needs 5, 3, 5, 3, 3, 2.
  const int counts[] = {1, 0, 1, 0, 3, 1, 5, 3, 5, 3, 3, 2};
  for (int n = 1; n <= 12; ++n) {
    // Numbers 1 to 6 belong to the upper style and 7 to 12 to the lower, with names padded to two
    // digits: mn09, then mn10.
    const std::string name = (n < 10 ? "mn0" : "mn") + std::to_string(n);
    EXPECT_EQ(frameOf(name), counts[n - 1]) << name;
  }
  EXPECT_DOUBLE_EQ(part("mn07").x(), 167.3 - 13.5);  // each number stands a little left and down of its point
  EXPECT_DOUBLE_EQ(part("mn07").y(), 509.6 + 1.8);
  EXPECT_EQ(rig_->playedNames(), std::vector<std::string>{"pressmenu"});
}

TEST_P(Book, TurnsPagesBetweenTheEndsAndReopensWhereItClosed) {
  state().fashionPage = 1;
  openAndWait();
  for (int i = 0; i < 3; ++i) tapButton("btnRight");
  EXPECT_EQ(state().fashionPage, 4);
  // Page p holds styles 2p - 1 and 2p, so page 4 shows styles 7 and 8 on frames 6 and 7.
  EXPECT_EQ(frameOf("upperStyle"), 6);
  EXPECT_EQ(frameOf("lowerStyle"), 7);
  EXPECT_EQ(frameOf("mn03"), 5);  // style 7's left cut count
  EXPECT_TRUE(part("btnLeft").visible());
  // Eight more turns lead from page 4 to 12, the last page, where the right button hides.
  for (int i = 0; i < 8; ++i) tapButton("btnRight");
  EXPECT_EQ(state().fashionPage, 12);
  EXPECT_FALSE(part("btnRight").visible());
  tapButton("btnLeft");
  EXPECT_EQ(state().fashionPage, 11);

  tapButton("btnClose");
  EXPECT_FALSE(book_->sprite()->touchable());
  rig_->frames(kMoveFrames);
  EXPECT_EQ(book_->sprite()->y(), StyleBook::kUpY);
  EXPECT_LE(part("fashionBG").bounds(&rig_->hub()).bottom(), 0);  // nothing of it shows when up
  EXPECT_EQ(log_, (std::vector<std::string>{"down", "closing", "up"}));
  EXPECT_FALSE(book_->sprite()->getChildByName("mn01"));
  openAndWait();
  // It closed on page 11, whose upper style is 21, on frame 20.
  EXPECT_EQ(frameOf("upperStyle"), 20);
}

TEST_P(Book, AChoiceNeedsATouchBeganAndEndedOnAStyle) {
  state().fashionPage = 2;
  openAndWait();
  struct Case {
    double fromX, fromY, toX, toY;
    const char* chosen;  // nullptr: nothing
  };
  const Case cases[] = {
      {300, 200, 320, 210, "chose 3"},  // upper
      {300, 500, 480, 700, "chose 4"},  // lower
      {300, 200, 300, 388, nullptr},    // released between the two
      {250, 200, 300, 200, nullptr},    // began left of the styles
      {300, 200, 500, 200, nullptr},    // released right of them
  };
  for (const Case& c : cases) {
    // Clearing drops the "down" of the opening and the result of the case before. A choice leaves
    // the book open, so one opening serves all the cases.
    log_.clear();
    stroke(c.fromX, c.fromY, c.toX, c.toY);
    EXPECT_EQ(log_, c.chosen ? std::vector<std::string>{c.chosen} : std::vector<std::string>{})
        << c.fromX << "," << c.fromY << " -> " << c.toX << "," << c.toY;
  }
}

TEST_P(Book, DuringTheGuideOnlyTheUpperStyleAndThenTheButtons) {
  state().fashionPage = 1;
  openAndWait(true);
  EXPECT_FALSE(part("btnClose").touchable());
  EXPECT_FALSE(part("btnRight").touchable());
  stroke(300, 500, 300, 500);
  EXPECT_EQ(log_, std::vector<std::string>{"down"});
  // The first choice of the upper style is what gives the buttons back their touch.
  stroke(300, 200, 300, 200);
  EXPECT_EQ(log_, (std::vector<std::string>{"down", "chose 1"}));
  EXPECT_TRUE(part("btnClose").touchable());
  EXPECT_TRUE(part("btnRight").touchable());
}

TEST_P(Book, ItsCatcherTakesTheHubAboveTheToolBar) {
  openAndWait();
  // The catcher's lower edge moves with the screen's extra height, and the test probes one unit on
  // each side of it.
  const double bar = 909 + state().ratioY2;
  auto* catcher = book_->sprite()->getChildByName("fashionMask").get();
  EXPECT_EQ(rig_->hub().hitTest(760, 20), catcher);  // the closed menu button's corner
  EXPECT_EQ(rig_->hub().hitTest(10, bar - 1), catcher);
  EXPECT_EQ(rig_->hub().hitTest(10, bar + 1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, Book, ::testing::Values(1024.0, 1366.0));
