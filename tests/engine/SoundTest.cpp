/*
 * Checks how sounds and their channels behave over a load, a stop and an end, with a backend that
 * records plays instead of making noise. Loads and ends are reported as platform time is advanced,
 * so a test plays a sound, attaches its handler, moves the clock and then reads the recorded
 * plays. The clock is reached through a global accessor, so tests measure from its current reading
 * instead of assuming it starts at 0.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/RecordingSoundBackend.h"
#include "engine/audio/Sound.h"
#include "engine/time/PlatformTime.h"

namespace {

using engine::platformTime;
using engine::RecordingSoundBackend;
using engine::Sound;

class SoundTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingSoundBackend> backend_ = std::make_shared<RecordingSoundBackend>();

  std::shared_ptr<Sound> load(const std::string& name) {
    return Sound::load(backend_, "asset/sound//" + name + ".mp3");
  }
};

TEST_F(SoundTest, PlaysFromItsOffsetAtItsVolumeOnceLoaded) {
  auto sound = load("direClose");
  auto channel = sound->play(180, 0.7);
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_TRUE(backend_->plays().empty());  // the file is still loading
  // Advancing by 0 adds no time but lets the finished load be reported, which starts the waiting
  // play.
  platformTime().advance(0);
  ASSERT_EQ(backend_->plays().size(), 1u);
  // This is a copy, so later changes to the channel do not show in it; the checks below read the
  // list again.
  const auto play = backend_->plays()[0];
  EXPECT_EQ(play.path, "asset/sound//direClose.mp3");
  EXPECT_EQ(play.name, "direClose");
  EXPECT_EQ(play.startMs, 180);
  EXPECT_EQ(play.startVolume, 0.7);
  EXPECT_TRUE(channel->isPlaying());

  channel->setVolume(0.25);
  platformTime().advanceMs(40);
  const double stopAt = platformTime().nowMs();
  channel->stop();
  EXPECT_EQ(backend_->plays()[0].volume, 0.25);
  EXPECT_EQ(backend_->plays()[0].stoppedAtMs, stopAt);
  EXPECT_FALSE(channel->isPlaying());
}

TEST_F(SoundTest, VolumeSetWhileLoadingIsTheVolumeItStartsAt) {
  auto channel = load("bgmusic")->play(0, 1);
  // Replaces the volume 1 given to play() before anything has started.
  channel->setVolume(0);
  platformTime().advance(0);
  EXPECT_EQ(backend_->plays().at(0).startVolume, 0);
}

TEST_F(SoundTest, StopBeforeTheLoadFinishedMeansItNeverPlays) {
  int completes = 0;
  auto channel = load("shower2")->play(180, 1);
  channel->onComplete([&] { ++completes; });
  channel->stop();
  // Long enough for a load and an end to be reported, had the stop been forgotten.
  platformTime().advanceMs(10000);
  EXPECT_TRUE(backend_->plays().empty());
  EXPECT_EQ(completes, 0);
}

TEST_F(SoundTest, MissingFileEndsAtOnceAndStillCallsBack) {
  // Must be set before the load, whose outcome it decides.
  backend_->setMissing("gone");
  auto sound = load("gone");
  int completes = 0;
  auto whileLoading = sound->play(0, 1);
  whileLoading->onComplete([&] { ++completes; });
  platformTime().advance(0);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(whileLoading->hasEnded());
  // Played again after the failure is known: the end comes on the next turn,
  // after the caller has had the chance to listen.
  auto later = sound->play(0, 1);
  later->onComplete([&] { ++completes; });
  EXPECT_EQ(completes, 1);
  platformTime().advance(0);
  EXPECT_EQ(completes, 2);
  EXPECT_TRUE(backend_->plays().empty());
}

TEST_F(SoundTest, EndsOnPlatformTimeAndAnEndHandlerCanLoopIt) {
  // The music loops by playing itself again from 150 ms at each end.
  backend_->setLength("bgmusic", 1000);
  auto music = load("bgmusic");
  std::shared_ptr<engine::SoundChannel> channel;
  // The handler captures itself by reference so that it can attach itself to the next channel. It
  // and `channel` must therefore outlive the playing.
  std::function<void()> rewind = [&] {
    channel = music->play(150, 0.5);
    channel->onComplete(rewind);
  };
  channel = music->play(0, 0.5);
  channel->onComplete(rewind);
  platformTime().advance(0);
  const double start = platformTime().nowMs();
  platformTime().advanceMs(999);
  EXPECT_EQ(backend_->plays().size(), 1u);
  platformTime().advanceMs(1);
  // The second play starts 150 ms into a 1000 ms sound, so it lasts 850 ms and the third begins at
  // 1000 + 850 = 1850.
  platformTime().advanceMs(850);
  const auto plays = backend_->plays();
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[1].startMs, 150);
  EXPECT_DOUBLE_EQ(plays[1].startedAtMs - start, 1000);
  EXPECT_DOUBLE_EQ(plays[2].startedAtMs - start, 1850);
  // The third play is still running, and its handler refers to locals that end with this test.
  channel->stop();
}

TEST_F(SoundTest, ManyPlayAtOnceAndAStoppedOneNeverReportsComplete) {
  auto scissors = load("scizzor");
  int firstEnds = 0, secondEnds = 0;
  auto first = scissors->play(0, 1);
  auto second = scissors->play(0, 0.5);
  first->onComplete([&] { ++firstEnds; });
  second->onComplete([&] { ++secondEnds; });
  platformTime().advance(0);
  EXPECT_EQ(backend_->playing().size(), 2u);
  first->stop();
  // Ends whatever is still playing, which is the second channel alone.
  backend_->finishAll();
  EXPECT_EQ(firstEnds, 0);
  EXPECT_EQ(secondEnds, 1);
  EXPECT_TRUE(second->hasEnded());
}

TEST_F(SoundTest, OneShotPlaysToItsEndWithNobodyHoldingIt) {
  int ends = 0;
  // The returned channel is a temporary, gone at the end of this statement, so the play must be
  // kept alive from elsewhere until it ends.
  load("camera")->play(0, 1)->onComplete([&] { ++ends; });
  platformTime().advance(0);
  ASSERT_EQ(backend_->playing().size(), 1u);
  backend_->finishAll();
  EXPECT_EQ(ends, 1);
}

}  // namespace
