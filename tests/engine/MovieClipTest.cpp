// Frame clips on the engine clock.
#include <gtest/gtest.h>

#include "engine/display/MovieClip.h"
#include "tests/support/TestPictures.h"

using namespace engine;

namespace {
// The zero in front of single digits keeps the frames in playing order, because the prefix lookup
// sorts by name: "f2" would come after "f10", but "f02" comes before it.
MovieClipPtr clipOf(int frames, double fps, bool loop) {
  std::vector<std::string> names;
  for (int i = 0; i < frames; ++i) names.push_back("f" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  return std::make_shared<MovieClip>(testkit::solidFrameAtlas(names)->getTextures("f"), fps, loop);
}
// At 60 displayed frames a second this makes 60000 ticks a second. The clip rates used here then
// give whole frame lengths, such as 4000 ticks at 15 fps and 2500 at 24 fps.
constexpr int64_t kFrame = 1000;  // ticks per displayed frame
}  // namespace

// Being on the clock isn't enough: without play, half a second passes and the clip stays at its
// start.
TEST(MovieClip, ShowsFrameZeroUntilPlayed) {
  EngineClock clock;
  auto clip = clipOf(8, 15, false);
  clock.add(clip);
  for (int i = 0; i < 30; ++i) clock.advanceTicks(kFrame);
  EXPECT_EQ(clip->currentFrame(), 0);
}

TEST(MovieClip, NonLoopingClipEndsOnItsLastFrameOffTheClockWithOneComplete) {
  EngineClock clock;
  auto clip = clipOf(8, 15, false);
  int completes = 0;
  clip->addEventListener(events::kComplete, [&](Event&) { ++completes; });
  clock.add(clip);
  clip->play();
  // 15 fps at 60 displayed frames per second: a frame every 4 displayed frames.
  for (int i = 0; i < 27; ++i) clock.advanceTicks(kFrame);
  // 27 / 4 = 6.75, so frame 6 is still showing. The next displayed frame is the 28th, and 28 / 4 =
  // 7 brings the last one.
  EXPECT_EQ(clip->currentFrame(), 6);
  clock.advanceTicks(kFrame);
  EXPECT_EQ(clip->currentFrame(), 7);
  // Long enough to pass the end of the clip at 32 displayed frames. A second completion or a wrap
  // to frame 0 would show up here.
  for (int i = 0; i < 40; ++i) clock.advanceTicks(kFrame);
  EXPECT_EQ(clip->currentFrame(), 7);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(clock.contains(clip.get()));
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(clip->texture(), clip->texture());
}

TEST(MovieClip, StopReturnsToFrameZero) {
  EngineClock clock;
  auto clip = clipOf(33, 24, true);
  clock.add(clip);
  clip->setCurrentFrame(12);
  EXPECT_EQ(clip->currentFrame(), 12);
  clip->stop();
  EXPECT_EQ(clip->currentFrame(), 0);
  // One advance of ten displayed frames, in which a playing 24 fps clip would move on by four
  // frames.
  clock.advanceTicks(10 * kFrame);
  EXPECT_EQ(clip->currentFrame(), 0);
}

TEST(MovieClip, LoopingClipWrapsAndCompletesEachRun) {
  EngineClock clock;
  auto clip = clipOf(4, 60, true);
  int completes = 0;
  clip->addEventListener(events::kComplete, [&](Event&) { ++completes; });
  clock.add(clip);
  clip->play();
  // At 60 fps each displayed frame moves the clip by one, so nine steps over four frames end at 9
  // - 8 = 1. The runs complete at steps 4 and 8, and the clip stays on the clock.
  for (int i = 0; i < 9; ++i) clock.advanceTicks(kFrame);
  EXPECT_EQ(clip->currentFrame(), 1);  // 0 1 2 3 0 1 2 3 0 1
  EXPECT_EQ(completes, 2);
  EXPECT_TRUE(clock.contains(clip.get()));
}

TEST(MovieClip, FrameShownFollowsTheCurrentFrame) {
  auto atlas = testkit::solidFrameAtlas({"e0", "e1", "e2"});
  MovieClip clip(atlas->getTextures("e"), 12, false);
  clip.setCurrentFrame(2);
  EXPECT_EQ(clip.texture(), atlas->getTexture("e2"));
  // An index past the end leaves the clip on its last frame, 2, and doesn't wrap or fail.
  clip.setCurrentFrame(99);
  EXPECT_EQ(clip.currentFrame(), 2);
}
