// The one finger: target chosen at "began" by bounds, later phases to it, bubbling.
#include <gtest/gtest.h>

#include "engine/display/Button.h"
#include "engine/display/ClipContainer.h"
#include "engine/display/Quad.h"
#include "engine/display/Touch.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestPictures.h"

using namespace engine;

namespace {
// Checks which display object a touch lands on, which phases that object and its ancestors hear,
// and when a button reports a press. The hit tests ask the stage directly; the event tests feed
// down, move and up calls to a harness that draws nothing, then run a frame before checking what
// arrived. Recorders gather the phases by listening on single objects, so comparing their lists
// shows who was told what, and in which order.
struct Recorder {
  std::vector<TouchPhase> phases;
  void listen(DisplayObject& object) {
    // The listener captures this, so a Recorder must stay at the same address for as long as the
    // object can still dispatch touches to it.
    object.addEventListener(events::kTouch, [this](Event& e) {
      phases.push_back(static_cast<TouchEvent&>(e).touch().phase);
    });
  }
};

testkit::EngineHarness logicOnly() { return testkit::EngineHarness(768, 1024, testkit::EngineHarness::Drawing::None); }
}  // namespace

TEST(Touch, TransparentCoverCatchesAnInvisibleOneDoesNot) {
  auto h = logicOnly();
  auto below = std::make_shared<Quad>(100, 100);
  auto cover = std::make_shared<Quad>(100, 100);
  h.stage().addChild(below);
  h.stage().addChild(cover);
  cover->setAlpha(0);
  // Both squares cover the point; the cover wins because it was added later, and zero alpha does
  // not take it out of the test.
  EXPECT_EQ(h.stage().hitTest(50, 50), cover.get());
  cover->setVisible(false);
  EXPECT_EQ(h.stage().hitTest(50, 50), below.get());
  cover->setVisible(true);
  cover->setTouchable(false);
  EXPECT_EQ(h.stage().hitTest(50, 50), below.get());
  EXPECT_EQ(h.stage().hitTest(500, 500), &h.stage());  // empty canvas lands on the stage
}

TEST(Touch, UntouchableContainerBlocksItsSubtree) {
  auto h = logicOnly();
  auto box = std::make_shared<Container>();
  box->addChild(std::make_shared<Quad>(100, 100));
  h.stage().addChild(box);
  box->setTouchable(false);
  // The square inside is still touchable itself, so the stage can only be the answer if the search
  // stops at the box.
  EXPECT_EQ(h.stage().hitTest(50, 50), &h.stage());
}

TEST(Touch, ClipContainerCutsTheTest) {
  auto h = logicOnly();
  auto window = std::make_shared<ClipContainer>(Rect{0, 0, 100, 100});
  auto strip = std::make_shared<Quad>(400, 100);
  window->addChild(strip);
  window->setPosition(200, 0);
  h.stage().addChild(window);
  // The window shows stage x from 200 to 300. 250 is 50 inside it and finds the strip; 350 is 150
  // along the strip, still on its 400 but beyond the clip.
  EXPECT_EQ(h.stage().hitTest(250, 50), strip.get());
  EXPECT_EQ(h.stage().hitTest(350, 50), &h.stage());
  EXPECT_DOUBLE_EQ(window->width(), 100);
}

TEST(Touch, LaterPhasesGoToTheTargetChosenAtBeganAndBubble) {
  auto h = logicOnly();
  auto page = std::make_shared<Container>();
  auto left = std::make_shared<Quad>(100, 100);
  auto right = std::make_shared<Quad>(100, 100);
  right->setX(200);
  page->addChild(left);
  page->addChild(right);
  h.stage().addChild(page);
  Recorder onLeft, onRight, onPage;
  onLeft.listen(*left);
  onRight.listen(*right);
  onPage.listen(*page);
  h.down(50, 50);
  h.move(250, 50);  // over the other square now
  h.up(250, 50);
  h.frames(1);
  const std::vector<TouchPhase> all{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
  EXPECT_EQ(onLeft.phases, all);
  // The right square spans x from 200 to 300, so the finger moved and lifted over it, yet it hears
  // nothing.
  EXPECT_TRUE(onRight.phases.empty());
  EXPECT_EQ(onPage.phases, all);
}

TEST(Touch, ATargetRemovedDuringTheTouchHearsNothingMore) {
  auto h = logicOnly();
  auto square = std::make_shared<Quad>(100, 100);
  h.stage().addChild(square);
  Recorder heard;
  heard.listen(*square);
  h.down(50, 50);
  h.frames(1);
  // The local pointer keeps the square and its listener alive, so any later phase sent to it would
  // still be recorded.
  square->removeFromParent();
  h.move(60, 60);
  h.up(60, 60);
  h.frames(1);
  EXPECT_EQ(heard.phases, std::vector<TouchPhase>{TouchPhase::Began});
}

TEST(Touch, ASecondFingerIsIgnored) {
  auto h = logicOnly();
  auto square = std::make_shared<Quad>(100, 100);
  h.stage().addChild(square);
  Recorder heard;
  heard.listen(*square);
  h.down(10, 10);
  h.down(20, 20);
  h.up(20, 20);
  h.frames(1);
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(heard.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST(Touch, ButtonFiresOnReleaseOverItOnly) {
  auto h = logicOnly();
  auto atlas = testkit::solidFrameAtlas({"ok", "okb"}, 50);
  auto button = std::make_shared<Button>(atlas->getTexture("ok"), atlas->getTexture("okb"));
  button->setName("btnok");
  auto page = std::make_shared<Container>();
  page->addChild(button);
  h.stage().addChild(page);
  std::vector<std::string> triggered;
  // Listening on the page also proves that the event bubbles, while target() still names the
  // button.
  page->addEventListener(events::kTriggered, [&](Event& e) {
    triggered.push_back(static_cast<DisplayObject*>(e.target())->name());
  });

  h.down(10, 10);
  h.frames(1);
  EXPECT_EQ(button->texture(), atlas->getTexture("okb"));
  h.move(80, 80);  // off the button: up picture again
  h.frames(1);
  EXPECT_EQ(button->texture(), atlas->getTexture("ok"));
  h.up(80, 80);
  h.frames(1);
  EXPECT_TRUE(triggered.empty());

  h.tap(25, 25);
  EXPECT_EQ(triggered, std::vector<std::string>{"btnok"});
  EXPECT_EQ(button->texture(), atlas->getTexture("ok"));
}

TEST(Touch, ButtonWithoutADownPictureKeepsItsUpPicture) {
  auto h = logicOnly();
  auto atlas = testkit::solidFrameAtlas({"site"}, 50);
  auto button = std::make_shared<Button>(atlas->getTexture("site"));
  h.stage().addChild(button);
  h.down(10, 10);
  h.frames(1);
  // The finger is still down here, so this checks the pressed state.
  EXPECT_EQ(button->texture(), atlas->getTexture("site"));
}
