/*
 * Checks the values a tween writes, when it calls back, and that it falls silent once cancelled or
 * destroyed. Durations are given in seconds, while the tests advance platform time in
 * milliseconds. On each step the tween writes its values, then calls the update handler, and on
 * the last step the complete handler after that. The tests rely on this order when they read or
 * cancel from inside a handler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Tween.h"
#include "engine/time/PlatformTime.h"

namespace {

using engine::platformTime;
using engine::Tween;

TEST(Tween, MovesInAStraightLineAndEndsExactlyOnTheEndValue) {
  double alpha = 0;
  std::vector<double> seen;
  int completes = 0;
  Tween fade(0.5);
  fade.animate(&alpha, 1.0).onUpdate([&] { seen.push_back(alpha); }).onComplete([&] {
    ++completes;
    EXPECT_EQ(alpha, 1.0);
  });
  fade.start();
  platformTime().advanceMs(250);
  // Halfway values come from arithmetic and are compared with a tolerance. The end value is
  // compared exactly, since it must be the given number and not a rounded sum.
  EXPECT_NEAR(alpha, 0.5, 1e-9);
  platformTime().advanceMs(250);
  EXPECT_EQ(alpha, 1.0);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(fade.running());
  ASSERT_EQ(seen.size(), 30u);  // once per 1/60 s
  // Strictly rising values show that no step was repeated, not even the last.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  platformTime().advanceMs(1000);
  EXPECT_EQ(completes, 1);
}

TEST(Tween, SeveralValuesThroughSettersStartFromWhereTheyStandAtStart) {
  // The style book drops from y -750 to 0 in 1 s, fading in alongside.
  struct Book {
    double y = -750, alpha = 0.25;
  } book;
  Tween drop(1.0);
  drop.animate([&] { return book.y; }, [&](double v) { book.y = v; }, 0)
      .animate([&] { return book.alpha; }, [&](double v) { book.alpha = v; }, 1);
  // The getters are read at start: y goes from -750 to 0 and stands at -375 halfway, while alpha
  // goes from 0.25 to 1 and stands at 0.25 + 0.75 / 2 = 0.625.
  drop.start();
  platformTime().advanceMs(500);
  EXPECT_NEAR(book.y, -375, 1e-9);
  EXPECT_NEAR(book.alpha, 0.625, 1e-9);
  platformTime().advanceMs(500);
  EXPECT_EQ(book.y, 0);
  EXPECT_EQ(book.alpha, 1);
}

TEST(Tween, LastStepLandsOnTheDurationWhenItIsNotAWholeFrame) {
  double value = 0;
  double completedAt = -1;
  Tween tween(0.01);  // 10 ms: shorter than one update step
  tween.animate(&value, 4).onComplete([&] { completedAt = platformTime().nowMs(); });
  const double start = platformTime().nowMs();
  tween.start();
  platformTime().advanceMs(100);
  // The handler sees 10 ms, though a full step is about 16.7 ms and the advance goes on to 100.
  EXPECT_DOUBLE_EQ(completedAt - start, 10);
  EXPECT_EQ(value, 4);
}

TEST(Tween, CancelledOrDestroyedTweenNeverCallsBack) {
  double value = 0;
  int calls = 0;
  Tween cancelled(0.5);
  cancelled.animate(&value, 1).onUpdate([&] { ++calls; }).onComplete([&] { ++calls; });
  cancelled.start();
  platformTime().advanceMs(100);
  const int callsBeforeCancel = calls;
  const double valueAtCancel = value;
  cancelled.cancel();
  {
    Tween destroyed(0.5);
    // Aims at the same variable, so a step taken after destruction would show in `value` even
    // without a callback.
    destroyed.animate(&value, 1).onComplete([&] { ++calls; });
    destroyed.start();
  }
  platformTime().advanceMs(1000);
  EXPECT_EQ(calls, callsBeforeCancel);
  EXPECT_EQ(value, valueAtCancel);
}

TEST(Tween, UpdateHandlerCancellingTheLastStepPreventsComplete) {
  double value = 0;
  int completes = 0;
  Tween tween(0.05);
  tween.animate(&value, 1).onComplete([&] { ++completes; });
  tween.onUpdate([&] {
    // The last step has already written 1 when this runs, but the complete handler is still to
    // come, so cancelling here must hold it back.
    if (value == 1) tween.cancel();
  });
  tween.start();
  platformTime().advanceMs(100);
  EXPECT_EQ(completes, 0);
}

TEST(Tween, CompleteHandlerMayDestroyTheTween) {
  double value = 0;
  auto tween = std::make_unique<Tween>(0.1);
  // Destroys the tween from inside its own call, so the tween must not touch its members once the
  // handler returns.
  tween->animate(&value, 1).onComplete([&] { tween.reset(); });
  tween->start();
  platformTime().advanceMs(200);
  EXPECT_EQ(tween, nullptr);
  EXPECT_EQ(value, 1);
}

}  // namespace
