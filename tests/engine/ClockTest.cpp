// Displayed frames, the engine clock and platform time, on the virtual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "engine/app/FrameStepper.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/time/PlatformTime.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestPictures.h"

using namespace engine;

namespace {
// Runs frames and time without drawing, which is all these tests need.
testkit::EngineHarness logicOnly() { return testkit::EngineHarness(768, 1024, testkit::EngineHarness::Drawing::None); }
}  // namespace

TEST(Clocks, StoppedEngineFreezesFramesClipsAndDelayedCallsButNotPlatformTime) {
  auto h = logicOnly();
  auto listener = std::make_shared<Quad>(1, 1);
  int frames = 0, delayed = 0, timer = 0;
  listener->addEventListener(events::kEnterFrame, [&](Event&) { ++frames; });
  h.stage().addChild(listener);
  // Three frames at 60 a second, looping: each displayed frame moves the clip on by one.
  auto clip = std::make_shared<MovieClip>(testkit::solidFrameAtlas({"a0", "a1", "a2"})->getTextures("a"), 60, true);
  h.clock().add(clip);
  clip->play();
  // Counted in seconds of engine time, while the timer below takes milliseconds of platform time.
  // Both are half a second, so only the stopped engine can set them apart.
  h.clock().delayedCall(0.5, [&] { ++delayed; });
  platformTime().schedule(PlatformTime::fromMs(500), [&] { ++timer; });

  h.engine().stop();
  h.advanceMs(1000);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(clip->currentFrame(), 0);
  EXPECT_EQ(delayed, 0);
  EXPECT_EQ(timer, 1);

  h.engine().start();
  // 29 frames are about 0.483 s. The second spent stopped must not count, or the call would
  // already have run.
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
  // 60 frames are a whole second, well past both deadlines of 0.1 s, so a call that survived its
  // cancelling would show.
  h.frames(60);
  EXPECT_EQ(ran, 0);
}

TEST(Clocks, PlatformTimeRunsDueActionsInTimeOrder) {
  std::vector<int> order;
  platformTime().schedule(PlatformTime::fromMs(30), [&] { order.push_back(3); });
  // The action scheduled from inside is due at 10 + 5 = 15 ms, before the one at 30. Were it
  // counted from the end of the advance, it would be due at 35 and not run in this call.
  platformTime().schedule(PlatformTime::fromMs(10), [&] {
    order.push_back(1);
    platformTime().schedule(PlatformTime::fromMs(5), [&] { order.push_back(2); });
  });
  platformTime().advanceMs(30);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// A turn's time rarely comes in whole ticks (a 1 ms sleep takes about 1.07 ms):
// over many turns platform time still keeps pace with the wall clock.
TEST(Clocks, PlatformTimeKeepsPaceWithTheWallClockOverManyShortTurns) {
  auto h = logicOnly();
  FrameStepper wallClock(h.engine());
  const double before = platformTime().nowMs();
  // 1000 turns of 1.07 ms make 1070 ms. Losing the part of a tick left over in each turn would add
  // up far beyond the one tick allowed below.
  for (int turn = 0; turn < 1000; ++turn) wallClock.catchUpMs(1.07);
  EXPECT_NEAR(platformTime().nowMs() - before, 1070, 1.0 / PlatformTime::kTicksPerMs);
}

TEST(Clocks, TheLoopKnowsWhenTheNextTimerIsDue) {
  // A clock of the test's own, so no timer from elsewhere can be the next one due.
  PlatformTime clock;
  EXPECT_FALSE(clock.ticksUntilDue().has_value());
  clock.schedule(PlatformTime::fromMs(500), [] {});
  const auto soonest = clock.schedule(PlatformTime::fromMs(100), [] {});
  EXPECT_EQ(clock.ticksUntilDue(), PlatformTime::fromMs(100));
  clock.advanceMs(30);
  EXPECT_EQ(clock.ticksUntilDue(), PlatformTime::fromMs(70));
  // With the nearer timer gone the other one counts: 500 - 30 = 470 ms.
  clock.cancel(soonest);
  EXPECT_EQ(clock.ticksUntilDue(), PlatformTime::fromMs(470));
}

// The game's loop sleeps between turns until an action is posted: one posted
// before the wait, or by another thread during it, ends the wait long before
// its minute is up; with nothing posted the wait runs out.
TEST(Clocks, AWaitingLoopWakesForAnActionPostedFromAnyThread) {
  PlatformTime clock;
  EXPECT_FALSE(clock.waitForPosted(1));
  clock.post([] {});
  EXPECT_TRUE(clock.waitForPosted(60000));
  // Takes up the first posted action without moving time, so that the next wait can end only for
  // the thread's action.
  clock.advance(0);
  const auto start = std::chrono::steady_clock::now();
  // The thread may post before the wait begins or during it; both must end the wait.
  std::thread decoder([&] { clock.post([] {}); });
  EXPECT_TRUE(clock.waitForPosted(60000));
  // Must come before the clock goes out of scope, as the thread uses it. The check above is an
  // EXPECT, so a failure still gets here; destroying a thread that was not joined would end the
  // program.
  decoder.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST(Clocks, ThreeSecondsIsExactly180Frames) {
  auto h = logicOnly();
  int fired = 0;
  platformTime().schedule(PlatformTime::fromMs(3000), [&] { ++fired; });
  // 179 frames are about 2983.3 ms. A frame is not a whole number of milliseconds, so rounding
  // each one down would make the timer late at frame 180.
  h.frames(179);
  EXPECT_EQ(fired, 0);
  h.frames(1);
  EXPECT_EQ(fired, 1);
}

TEST(Clocks, TheWallClockCatchesUpAtMostFourFramesAfterAStallWhileItsTimeStillPasses) {
  auto h = logicOnly();
  FrameStepper wallClock(h.engine());
  int timers = 0;
  platformTime().schedule(PlatformTime::fromMs(500), [&] { ++timers; });
  struct Turn {
    double ms;
    int64_t frames;
  };
  // Each turn from the last frame boundary: frames run for the boundaries
  // crossed, at most four, and a stall's skipped frames are not made up later.
  const Turn turns[] = {{1000.0 / 60, 1}, {50, 3}, {1000, 4}, {1000.0 / 60, 1}, {4000.0 / 60, 4}, {5000.0 / 60, 4}};
  for (const Turn& turn : turns) {
    const double before = platformTime().nowMs();
    const int64_t framesBefore = h.engine().frameCount();
    wallClock.catchUpMs(turn.ms);
    EXPECT_EQ(h.engine().frameCount() - framesBefore, turn.frames) << turn.ms << " ms";
    // Platform time moves by the whole turn even when frames are skipped, which is why the 500 ms
    // timer fires within the 1000 ms stall.
    EXPECT_NEAR(platformTime().nowMs() - before, turn.ms, 0.02) << turn.ms << " ms";
  }
  EXPECT_EQ(timers, 1);  // fired during the stall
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
  // The object stays alive and listening to the end of the test, so only its being off the stage
  // keeps it silent.
  offStage->addEventListener(events::kEnterFrame, [&](Event&) { order.push_back("off"); });
  h.frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"parent", "child"}));
}

TEST(Clocks, FrameEventOrderFollowsEveryChangeOfTheTreeAndOfTheListeners) {
  auto h = logicOnly();
  std::vector<std::string> heard;
  std::map<std::string, ListenerId> ids;
  auto listening = [&](const std::string& name) {
    auto node = std::make_shared<Container>();
    // The name is captured by value because the parameter is gone when the listener runs. The id
    // is kept so that a later step can remove exactly this listener.
    ids[name] = node->addEventListener(events::kEnterFrame, [&heard, name](Event&) { heard.push_back(name); });
    return node;
  };
  auto a = listening("a"), a1 = listening("a1"), b = listening("b"), c = listening("c");
  auto quiet = std::make_shared<Container>();
  a->addChild(a1);
  h.stage().addChild(a);
  h.stage().addChild(b);
  struct Step {
    const char* change;
    std::function<void()> apply;
    std::vector<std::string> expected;
  };
  // Each step starts from the tree the one before it left, so the rows cannot be reordered.
  // Expected is parent first, then children from the lowest index up: with c put at index 0 of a,
  // the order is a, c, a1, then b. A silent parent does not silence its children, as c still hears
  // after a stops.
  const Step steps[] = {
      {"as built", [] {}, {"a", "a1", "b"}},
      {"swap a and b", [&] { h.stage().swapChildren(a.get(), b.get()); }, {"b", "a", "a1"}},
      {"b back on top", [&] { h.stage().setChildIndex(b.get(), 1); }, {"a", "a1", "b"}},
      {"c under a, below a1", [&] { a->addChildAt(c, 0); }, {"a", "c", "a1", "b"}},
      {"a1 moves into b", [&] { b->addChild(a1); }, {"a", "c", "b", "a1"}},
      {"a stops listening", [&] { a->removeEventListener(events::kEnterFrame, ids["a"]); }, {"c", "b", "a1"}},
      {"c off the stage", [&] { a->removeChild(c); }, {"b", "a1"}},
      {"a listens to a quiet child", [&] { a->addChild(quiet); quiet->addEventListener(events::kEnterFrame, [&](Event&) { heard.push_back("quiet"); }); }, {"quiet", "b", "a1"}},
      {"the quiet child dies", [&] { a->removeChild(quiet); quiet.reset(); }, {"b", "a1"}},
      {"b loses every listener", [&] { b->removeAllEventListeners(); }, {"a1"}},
  };
  for (const Step& step : steps) {
    step.apply();
    // Cleared after the change and before the frame, so the list holds this one frame's calls.
    heard.clear();
    h.frames(1);
    EXPECT_EQ(heard, step.expected) << step.change;
  }
}

TEST(Clocks, AFrameListenerThatChangesTheTreeDoesNotChangeWhoHearsThisFrame) {
  auto h = logicOnly();
  std::vector<std::string> heard;
  auto first = std::make_shared<Quad>(1, 1), second = std::make_shared<Quad>(1, 1), late = std::make_shared<Quad>(1, 1);
  h.stage().addChild(first);
  h.stage().addChild(second);
  h.stage().addChild(late);
  first->addEventListener(events::kEnterFrame, [&](Event&) {
    heard.push_back("first");
    // From the second frame on the list already has two entries here, so the tree is changed once
    // and the late object gets a single listener.
    if (heard.size() > 1) return;
    second->removeFromParent();  // taken off before it was reached: it hears nothing
    late->addEventListener(events::kEnterFrame, [&](Event&) { heard.push_back("late"); });  // from the next frame on
  });
  second->addEventListener(events::kEnterFrame, [&](Event&) { heard.push_back("second"); });
  h.frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  h.frames(1);
  // The second frame adds "first" and "late"; the second object stays silent because it is still
  // off the stage.
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "late"}));
}
