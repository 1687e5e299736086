// The item bar's slide around a tool change: frame counts by line, parts moving together, chaining and stopping.
#include <gtest/gtest.h>

#include "engine/display/Container.h"
#include "game/core/SubBarSlide.h"
#include "tests/support/EngineHarness.h"

using game::SubBarSlide;

namespace {

// A bar like the nail station's: a strip holder resting at 680 whose bottom
// line is 962.55 + r2, and a minor bar resting at 622.55 + r2, its top line.
struct Bar {
  // Members are destroyed in reverse order, so the slide goes before the parts it moves, and the
  // harness goes last.
  testkit::EngineHarness harness{768, 1024, testkit::EngineHarness::Drawing::None};
  engine::ContainerPtr page = std::make_shared<engine::Container>();
  engine::ContainerPtr holder = std::make_shared<engine::Container>();
  engine::ContainerPtr minorBar = std::make_shared<engine::Container>();
  engine::ContainerPtr arrow = std::make_shared<engine::Container>();
  std::unique_ptr<SubBarSlide> slide;
  int arrivals = 0;

  explicit Bar(double r2) {
    harness.stage().addChild(page);
    for (const auto& part : {holder, minorBar, arrow}) page->addChild(part);
    holder->setY(680);
    minorBar->setY(622.55 + r2);
    arrow->setY(734 + r2);
    // Going down ends when the holder reaches the first line; going up ends when the minor bar is
    // back at the second. The holder rests at 680 whatever r2 is, but its line moves with r2, so a
    // larger r2 makes a longer slide.
    slide = std::make_unique<SubBarSlide>(page, std::vector<engine::DisplayObjectPtr>{minorBar, holder, arrow},
                                          SubBarSlide::Line{holder, 962.55 + r2},
                                          SubBarSlide::Line{minorBar, 622.55 + r2});
  }
  // Frames until the running slide arrives.
  int framesToArrive() {
    // Works only for a slide started with count(), since arrival is seen as a change in arrivals.
    // A slide that does not arrive gives 100 instead of hanging.
    const int before = arrivals;
    int frames = 0;
    while (arrivals == before && frames < 100) {
      harness.frames(1);
      ++frames;
    }
    return frames;
  }
  std::function<void()> count() {
    return [this] { ++arrivals; };
  }
};

TEST(SubBarSlide, FramesDependOnTheStageOffset) {
  struct Case {
    double r2;
    // Parts move 20 a frame and stop on the first step at or past the line. For r2 = 0, 14 steps
    // reach 960, short of 962.55, and the 15th reaches 980. For 171, 22 steps reach 1120, short of
    // 1133.55, and the 23rd reaches 1140.
    int frames;
  } cases[] = {{0, 15}, {171, 23}};
  for (const auto& c : cases) {
    Bar bar(c.r2);
    bar.slide->down(bar.count());
    EXPECT_EQ(bar.framesToArrive(), c.frames) << c.r2;
    EXPECT_DOUBLE_EQ(bar.holder->y(), 680 + 20 * c.frames);
    EXPECT_DOUBLE_EQ(bar.arrow->y(), 734 + c.r2 + 20 * c.frames);
    bar.slide->up(bar.count());
    EXPECT_EQ(bar.framesToArrive(), c.frames) << c.r2;
    EXPECT_DOUBLE_EQ(bar.holder->y(), 680);
    EXPECT_DOUBLE_EQ(bar.minorBar->y(), 622.55 + c.r2);
    EXPECT_DOUBLE_EQ(bar.arrow->y(), 734 + c.r2);
    // Extra frames after both arrivals, so a callback run again would push the count past 2.
    bar.harness.frames(3);
    EXPECT_EQ(bar.arrivals, 2);
  }
}

TEST(SubBarSlide, SlideStartingAtItsLineEndsOnTheFirstFrameWithoutMoving) {
  Bar bar(0);
  bar.slide->up(bar.count());
  EXPECT_EQ(bar.framesToArrive(), 1);
  EXPECT_DOUBLE_EQ(bar.holder->y(), 680);
}

TEST(SubBarSlide, ArrivalMayStartTheNextSlideAndStopCancels) {
  Bar bar(0);
  // The callback of the way down starts the way up and does not count, so arrivals covers only the
  // return.
  bar.slide->down([&] { bar.slide->up(bar.count()); });
  // Exactly the length of the way down; sliding() is still true because the return began within
  // the arrival.
  bar.harness.frames(15);
  EXPECT_TRUE(bar.slide->sliding());
  EXPECT_EQ(bar.framesToArrive(), 15);

  bar.slide->down(bar.count());
  bar.harness.frames(4);
  bar.slide->stop();
  bar.harness.frames(30);
  // The 1 is from the earlier return: a stopped slide does not call its callback, and the parts
  // stay where they were, four steps of 20 down.
  EXPECT_EQ(bar.arrivals, 1);
  EXPECT_DOUBLE_EQ(bar.holder->y(), 680 + 80);
}

}  // namespace
