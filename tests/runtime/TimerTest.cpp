/*
 * Checks when a timer ticks and completes, and what stopping, restarting, swapping handlers or
 * destroying it does. Time moves only when a test advances platform time, so a delay is tested one
 * millisecond before it is due and again exactly when due. That clock is shared by all the tests
 * and is not set back, so times are measured from a start taken in the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Timer.h"
#include "engine/time/PlatformTime.h"

namespace {

using engine::platformTime;
using engine::Timer;

TEST(Timer, OneShotCompletesAfterItsDelayOnPlatformTime) {
  Timer timer(500, 1);
  int ticks = 0, completes = 0;
  timer.onTick([&] { ++ticks; });
  timer.onComplete([&] { ++completes; });
  timer.start();
  EXPECT_TRUE(timer.running());
  platformTime().advanceMs(499);
  EXPECT_EQ(completes, 0);
  platformTime().advanceMs(1);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(timer.running());
  platformTime().advanceMs(5000);
  EXPECT_EQ(completes, 1);
}

TEST(Timer, RepeatsWithoutDriftAndForeverWithCountZero) {
  Timer timer(200, 0);
  std::vector<double> at;
  timer.onTick([&] { at.push_back(platformTime().nowMs()); });
  const double start = platformTime().nowMs();
  timer.start();
  platformTime().advanceMs(1000);  // one advance covering five ticks
  ASSERT_EQ(at.size(), 5u);
  // Each handler sees the moment its own tick was due, 200, 400 and so on up to 1000, and not the
  // end of the long advance.
  for (size_t i = 0; i < at.size(); ++i) EXPECT_DOUBLE_EQ(at[i] - start, 200.0 * (i + 1));
  EXPECT_TRUE(timer.running());
  EXPECT_EQ(timer.currentCount(), 5);
}

TEST(Timer, ARepeatingTimerWithNoDelayTicksOncePerTickOfTimeInsteadOfHanging) {
  Timer timer(0, 0);
  int ticks = 0;
  timer.onTick([&] { ++ticks; });
  timer.start();
  // This advance counts clock ticks, not milliseconds. A zero delay is due again at once, so
  // without a limit of one firing per clock tick the call would never return.
  platformTime().advance(3);
  EXPECT_EQ(ticks, 3);
}

TEST(Timer, StopKeepsTheCountResetZeroesItAndStartBeginsAFullDelayLater) {
  Timer timer(100, 3);
  int completes = 0;
  timer.onComplete([&] { ++completes; });
  timer.start();
  // Ticks fall at 100 and 200. The 50 ms already spent towards the third are lost on stop, so
  // after the restart it takes a full 100 ms again.
  platformTime().advanceMs(250);
  timer.stop();
  EXPECT_EQ(timer.currentCount(), 2);
  platformTime().advanceMs(1000);
  EXPECT_EQ(timer.currentCount(), 2);
  timer.start();
  platformTime().advanceMs(99);
  EXPECT_EQ(completes, 0);
  platformTime().advanceMs(1);
  EXPECT_EQ(completes, 1);
  timer.reset();
  EXPECT_EQ(timer.currentCount(), 0);
  EXPECT_FALSE(timer.running());
}

TEST(Timer, RestartedOneShotCompletesAgain) {
  // The hub holds its logo and then its loading picture with the same one-shot timer.
  Timer hold(3000, 1);
  int completes = 0;
  hold.onComplete([&] { ++completes; });
  hold.start();
  platformTime().advanceMs(3000);
  // No reset comes in between: starting a finished timer runs its whole delay and count anew.
  hold.start();
  platformTime().advanceMs(3000);
  EXPECT_EQ(completes, 2);
}

TEST(Timer, SwappedHandlerIsTheOnlyOneCalled) {
  Timer timer(1000, 1);
  int first = 0, second = 0;
  timer.onComplete([&] { ++first; });
  timer.start();
  // Replaced while the timer is running, so the handler is looked up when it fires and not fixed
  // at start().
  timer.onComplete([&] { ++second; });
  platformTime().advanceMs(1000);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(Timer, DestroyedOrResetTimerNeverFires) {
  int fired = 0;
  {
    Timer timer(100, 1);
    timer.onComplete([&] { ++fired; });
    timer.start();
  }
  Timer timer(100, 1);
  timer.onComplete([&] { ++fired; });
  timer.start();
  timer.reset();
  platformTime().advanceMs(500);
  EXPECT_EQ(fired, 0);
}

TEST(Timer, HandlerMayDestroyItsTimer) {
  auto timer = std::make_unique<Timer>(100, 1);
  int completes = 0;
  // With a count of 1, tick and completion are due together and the tick comes first. Once it
  // destroys the timer, the completion must be dropped.
  timer->onTick([&] { timer.reset(); });
  timer->onComplete([&] { ++completes; });
  timer->start();
  platformTime().advanceMs(100);
  EXPECT_EQ(timer, nullptr);
  EXPECT_EQ(completes, 0);

  auto owner = std::make_unique<Timer>(100, 1);
  // The handler still uses its captures after the reset, so the running callable has to outlive
  // the timer that held it.
  owner->onComplete([&] { owner.reset(); ++completes; });
  owner->start();
  platformTime().advanceMs(100);
  EXPECT_EQ(completes, 1);
}

}  // namespace
