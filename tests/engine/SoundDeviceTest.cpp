#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "engine/audio/MixerSoundBackend.h"
#include "engine/audio/SilentSoundBackend.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundOutput.h"
#include "engine/runtime/AssetPath.h"
#include "engine/runtime/BackgroundWorker.h"
#include "engine/time/PlatformTime.h"
#include "tests/support/RuntimeTestSupport.h"
#include "tests/support/TestFolders.h"

namespace {

using engine::platformTime;
using engine::Sound;

// The fixture folder holds "asset/sound/chime.mp3", a two-second tone.
class SoundDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::setAssetRoot(TEST_SOURCE_DIR "/engine/fixtures/sound"); }
  void TearDown() override { engine::setAssetRoot(""); }

  static void finishLoads() {
    engine::waitForBackgroundWork();
    platformTime().advance(0);
  }
};

TEST_F(SoundDeviceTest, MixerDecodesMp3AndPlaysSeveralAtOnceFromOffsets) {
  runtime_test::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  auto device = engine::MixerSoundBackend::open();
  ASSERT_NE(device, nullptr);
  auto chime = Sound::load(device, "asset/sound//chime.mp3");
  finishLoads();
  ASSERT_TRUE(chime->isLoaded());

  int ends = 0;
  auto first = chime->play(0, 1);
  auto second = chime->play(180, 0.4);
  first->onComplete([&] { ++ends; });
  second->onComplete([&] { ++ends; });
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  second->setVolume(0.8);
  first->stop();
  second->stop();
  platformTime().advance(0);
  EXPECT_EQ(ends, 0);  // the mixer's halt reports are not ends

  // Starting past the end plays nothing and ends at once.
  auto beyond = chime->play(60000, 1);
  beyond->onComplete([&] { ++ends; });
  platformTime().advance(0);
  EXPECT_EQ(ends, 1);
}

// A missing file, and a named pipe with no writer where the music should be
// (opening it to read would wait for a writer for ever, and the program's exit
// waits for the loads): one log line each, and the sound ends at once.
TEST_F(SoundDeviceTest, MixerTakesAMissingFileOrAPipeForASoundThatEndsAtOnce) {
  runtime_test::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  const std::string folder = testkit::freshTestFolder("sounds");
  std::filesystem::create_directories(folder + "/asset/sound");
  ASSERT_EQ(::mkfifo((folder + "/asset/sound/bgmusic.mp3").c_str(), 0644), 0);
  engine::setAssetRoot(folder);
  auto device = engine::MixerSoundBackend::open();
  ASSERT_NE(device, nullptr);
  for (const char* path : {"asset/sound//nothing.mp3", "asset/sound/bgmusic.mp3"}) {
    runtime_test::LogCapture log;
    int ends = 0;
    auto channel = Sound::load(device, path)->play(0, 1);
    channel->onComplete([&] { ++ends; });
    finishLoads();
    EXPECT_EQ(ends, 1) << path;
    EXPECT_EQ(log.count(path), 1) << path;
  }
}

TEST_F(SoundDeviceTest, WithNoAudioDeviceTheGameRunsSilentAndSoundsStillEnd) {
  runtime_test::ScopedEnvironment noDevice("SDL_AUDIODRIVER", "none");
  runtime_test::LogCapture log;
  auto backend = engine::openSoundBackend();
  EXPECT_NE(std::dynamic_pointer_cast<engine::SilentSoundBackend>(backend), nullptr);
  EXPECT_GE(log.count("no audio device"), 1);

  int ends = 0;
  auto present = Sound::load(backend, "asset/sound//chime.mp3")->play(0, 1);
  auto missing = Sound::load(backend, "asset/sound//nothing.mp3")->play(0, 1);
  present->onComplete([&] { ++ends; });
  missing->onComplete([&] { ++ends; });
  platformTime().advance(0);
  platformTime().advance(0);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(log.count("asset/sound//nothing.mp3"), 1);
  EXPECT_EQ(log.count("asset/sound//chime.mp3"), 0);
}

}  // namespace
