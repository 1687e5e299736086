// The game's frame clip: off the clock until played, held last frame, closing and opening runs.
#include <gtest/gtest.h>

#include "game/core/MyMovie.h"
#include "tests/support/NumberedAtlas.h"
#include "tests/support/EngineHarness.h"

using game::MyMovie;

namespace {

// The atlas lives only for this expression; the clip is built from the list of textures it returns
// for the prefix.
std::shared_ptr<MyMovie> clipOf(int frames, double fps, bool loop) {
  return std::make_shared<MyMovie>(uitest::numberedAtlas("f", frames)->getTextures("f"), fps, loop);
}

// The frames a clip shows, one entry per change, over displayed frames until
// it leaves the clock (or `limit` frames pass).
std::vector<int> framesShownUntilOffClock(testkit::EngineHarness& h, MyMovie& clip, int limit = 400) {
  // Read before any displayed frame runs, so the list opens with the frame the play call itself
  // left. A case that starts at 3 and expects 17 first therefore needs the jump to happen inside
  // playClose, not on the next tick.
  std::vector<int> shown{clip.currentFrame()};
  // Leaving the clock is the sign that a run has ended. The limit keeps a looping clip that stays
  // on the clock from hanging the test.
  for (int i = 0; i < limit && h.clock().contains(&clip); ++i) {
    h.frames(1);
    // A clip frame lasts several displayed frames (three at 20 fps), so repeats are dropped.
    if (clip.currentFrame() != shown.back()) shown.push_back(clip.currentFrame());
  }
  return shown;
}

// Both ends are included and the count wraps at numFrames: (25, 24, 33) gives 25 to 32, then 0 to
// 24. The end test follows the push, so first == last gives one entry. Unless the two are equal,
// last must lie in 0 to numFrames - 1 or the loop does not end.
std::vector<int> countingFrom(int first, int last, int numFrames) {
  std::vector<int> frames;
  for (int f = first;; f = (f + 1) % numFrames) {
    frames.push_back(f);
    if (f == last) return frames;
  }
}

}  // namespace

TEST(MyMovie, ShowsItsFrameOffTheClockUntilPlayedAndStopReturnsToFrameZero) {
  testkit::EngineHarness h(768, 1024, testkit::EngineHarness::Drawing::None);
  auto clip = clipOf(33, 20, true);
  clip->setCurrentFrame(12);
  // Were the clip running, 30 displayed frames at 20 fps would move it on by ten.
  h.frames(30);
  EXPECT_EQ(clip->currentFrame(), 12);
  EXPECT_FALSE(h.clock().contains(clip.get()));

  clip->playMC();
  EXPECT_TRUE(h.clock().contains(clip.get()));
  h.frames(3);  // 20 fps: one clip frame per three displayed frames
  EXPECT_EQ(clip->currentFrame(), 13);

  clip->stopMC();
  EXPECT_EQ(clip->currentFrame(), 0);
  EXPECT_FALSE(h.clock().contains(clip.get()));
  h.frames(10);
  EXPECT_EQ(clip->currentFrame(), 0);
}

TEST(MyMovie, NonLoopingClipHoldsItsLastFrameAndLeavesTheClock) {
  testkit::EngineHarness h(768, 1024, testkit::EngineHarness::Drawing::None);
  auto clip = clipOf(8, 15, false);
  clip->playMC();
  EXPECT_EQ(framesShownUntilOffClock(h, *clip), countingFrom(0, 7, 8));
  h.frames(60);
  EXPECT_EQ(clip->currentFrame(), 7);
  EXPECT_FALSE(h.clock().contains(clip.get()));
}

TEST(MyMovie, ClosingAndOpeningRunsStopOnTheirFrame) {
  struct Case {
    const char* name;
    int numFrames;
    int start;
    bool close;  // else open
    bool loop;
    std::vector<int> shown;
  };
  // Starts at 17, 20 and 25 play on from where they are, while 3 and 30 go to 17 first. In a
  // 33-frame clip frame 32 is also the last, so the 40-frame case is the one that tells stopping
  // at 32 from stopping at the clip's end.
  const std::vector<Case> cases{
      {"open eye jumps to 17", 33, 3, true, true, countingFrom(17, 24, 33)},
      {"from 17 itself", 33, 17, true, true, countingFrom(17, 24, 33)},
      {"half closed plays on", 33, 20, true, true, countingFrom(20, 24, 33)},
      {"at 25 wraps round", 33, 25, true, true, countingFrom(25, 24, 33)},
      {"past 25 jumps back", 33, 30, true, true, countingFrom(17, 24, 33)},
      {"already closed", 33, 24, true, true, {24}},
      {"opening from closed", 33, 24, false, true, countingFrom(24, 32, 33)},
      {"opening from 0", 40, 0, false, false, countingFrom(0, 32, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::EngineHarness h(768, 1024, testkit::EngineHarness::Drawing::None);
    auto clip = clipOf(c.numFrames, 20, c.loop);
    clip->setCurrentFrame(c.start);
    c.close ? clip->playClose() : clip->playOpen();
    EXPECT_EQ(framesShownUntilOffClock(h, *clip), c.shown);
    // Ten clip frames' worth of time, so a clip merely passing through the target frame would have
    // moved on.
    h.frames(30);
    EXPECT_EQ(clip->currentFrame(), c.close ? MyMovie::kClosedFrame : MyMovie::kOpenFrame);
    EXPECT_FALSE(h.clock().contains(clip.get()));
  }
}

TEST(MyMovie, StopEndsARunSoALaterPlayRunsFreely) {
  testkit::EngineHarness h(768, 1024, testkit::EngineHarness::Drawing::None);
  auto clip = clipOf(33, 20, true);
  clip->playClose();
  h.frames(6);
  clip->stopMC();
  // Two frames short of the closed frame 24, so a stop frame left over from the ended run would
  // hold the clip there instead of letting it reach 26.
  clip->setCurrentFrame(22);
  clip->playMC();
  h.frames(12);  // four clip frames: 22 .. 26, past the closed frame
  EXPECT_EQ(clip->currentFrame(), 26);
  EXPECT_TRUE(h.clock().contains(clip.get()));
}
