// Displayed frames, the engine clock and platform time, on the virtual clock.
#include <gtest/gtest.h>

#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/time/PlatformTime.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestPictures.h"

using namespace engine;

namespace {
testkit::EngineHarness logicOnly() { return testkit::EngineHarness(768, 1024, testkit::EngineHarness::Drawing::None); }
}  // namespace

TEST(Clocks, StoppedEngineFreezesFramesClipsAndDelayedCallsButNotPlatformTime) {
  auto h = logicOnly();
  auto listener = std::make_shared<Quad>(1, 1);
  int frames = 0, delayed = 0, timer = 0;
  listener->addEventListener(events::kEnterFrame, [&](Event&) { ++frames; });
  h.stage().addChild(listener);
  auto clip = std::make_shared<MovieClip>(testkit::solidFrameAtlas({"a0", "a1", "a2"})->getTextures("a"), 60, true);
  h.clock().add(clip);
  clip->play();
  h.clock().delayedCall(0.5, [&] { ++delayed; });
  platformTime().schedule(PlatformTime::fromMs(500), [&] { ++timer; });

  h.engine().stop();
  h.advanceMs(1000);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(clip->currentFrame(), 0);
  EXPECT_EQ(delayed, 0);
  EXPECT_EQ(timer, 1);

  h.engine().start();
  h.frames(29);
  EXPECT_EQ(delayed, 0);
  h.frames(1);  // 0.5 s of engine time is exactly 30 displayed frames
  EXPECT_EQ(delayed, 1);
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(clip->currentFrame(), 0);  // 30 frames at 60 fps over 3 frames: back at 0
}

TEST(Clocks, CancelledCallsNeverRun) {
  auto h = logicOnly();
  int ran = 0;
  const auto delayed = h.clock().delayedCall(0.1, [&] { ++ran; });
  const auto timer = platformTime().schedule(PlatformTime::fromMs(100), [&] { ++ran; });
  h.clock().cancel(delayed);
  platformTime().cancel(timer);
  h.frames(60);
  EXPECT_EQ(ran, 0);
}

TEST(Clocks, PlatformTimeRunsDueActionsInTimeOrder) {
  std::vector<int> order;
  platformTime().schedule(PlatformTime::fromMs(30), [&] { order.push_back(3); });
  platformTime().schedule(PlatformTime::fromMs(10), [&] {
    order.push_back(1);
    platformTime().schedule(PlatformTime::fromMs(5), [&] { order.push_back(2); });
  });
  platformTime().advanceMs(30);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Clocks, ThreeSecondsIsExactly180Frames) {
  auto h = logicOnly();
  int fired = 0;
  platformTime().schedule(PlatformTime::fromMs(3000), [&] { ++fired; });
  h.frames(179);
  EXPECT_EQ(fired, 0);
  h.frames(1);
  EXPECT_EQ(fired, 1);
}

TEST(Clocks, FrameEventsRunParentBeforeChildAndSkipObjectsOffTheStage) {
  auto h = logicOnly();
  auto parent = std::make_shared<Container>();
  auto child = std::make_shared<Quad>(1, 1);
  auto offStage = std::make_shared<Quad>(1, 1);
  parent->addChild(child);
  h.stage().addChild(parent);
  std::vector<std::string> order;
  parent->addEventListener(events::kEnterFrame, [&](Event&) { order.push_back("parent"); });
  child->addEventListener(events::kEnterFrame, [&](Event&) { order.push_back("child"); });
  offStage->addEventListener(events::kEnterFrame, [&](Event&) { order.push_back("off"); });
  h.frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"parent", "child"}));
}
