// Sounds, the music and the repeated sounds, on recorded plays and platform time.
#include "engine/audio/RecordingSoundBackend.h"
#include "engine/audio/SilentSoundBackend.h"
#include "engine/audio/SoundOutput.h"
#include "engine/time/FrameRate.h"
#include "engine/time/PlatformTime.h"
#include "game/core/Music.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/core/SoundRepeat.h"
#include "tests/support/game/HubFixture.h"

namespace {

using game::SoundLoad;
using game::state;

// Each test asks the game code for sounds, turns platform time by hand, and then reads which plays
// the recording backend noted and at what start, volume and path.
class Sounds : public hubtest::HubTest {
 protected:
  // A play begins only once the clock has turned after the request, so the records are read after
  // this one tick and not right after play().
  void settle() { engine::platformTime().advance(1); }
  // Copies the newest play of that name into lastPlay_ and returns a reference to the copy, as the
  // list itself ends with this call. The next call overwrites it, so finish with one result before
  // asking for another.
  const engine::RecordingSoundBackend::Play& lastPlay(const std::string& name) {
    const auto plays = sounds->playsOf(name);
    EXPECT_FALSE(plays.empty()) << name;
    lastPlay_ = plays.back();
    return lastPlay_;
  }
  engine::RecordingSoundBackend::Play lastPlay_;
};

// With no audio device every play ends at the next turn of the clock.
class CountedSilence : public engine::SilentSoundBackend {
 public:
  // Counts the request before handing it on, so a music loop that restarts at each silent end
  // shows up as a growing number.
  VoiceId start(ClipId clip, double startMs, double volume, std::function<void()> ended) override {
    ++starts;
    return SilentSoundBackend::start(clip, startMs, volume, std::move(ended));
  }
  int starts = 0;
};

TEST_F(Sounds, PlaysFromItsFolderAtItsStartAndTheVolumeOfTheMoment) {
  // The camera case runs with sound off: its play is still recorded, but at volume 0, and the
  // sound is named "null" where the others have an empty name.
  struct Case {
    const char* name;
    bool foreground;
    double startMs, volume;
    const char* tag;
  };
  state().mvolume = 0.6;
  for (const Case& c : {Case{"direClose", true, 180, 0.6, ""}, Case{"shower2", true, 180, 0.6, ""},
                        Case{"press", true, 0, 0.6, ""}, Case{"camera", false, 0, 0, "null"}}) {
    state().onSound = c.foreground;
    const auto sound = SoundLoad::play(c.name, [] {});
    settle();
    const auto& play = lastPlay(c.name);
    EXPECT_EQ(play.path, std::string("asset/sound//") + c.name + ".mp3");
    EXPECT_EQ(play.startMs, c.startMs) << c.name;
    EXPECT_EQ(play.startVolume, c.volume) << c.name;
    EXPECT_EQ(sound->name(), c.tag) << c.name;
  }
}

TEST_F(Sounds, AStopBeforeTheFileLoadedMeansItNeverStartsAndAVolumeSetMeanwhileIsTheOneItStartsAt) {
  const auto stopped = SoundLoad::play("camera", [] {});
  // Both the stop here and the volume below must come before settle(), while the files are still
  // loading.
  stopped->stop();
  const auto quieter = SoundLoad::play("press", [] {});
  quieter->setVolume(0.05);
  settle();
  EXPECT_TRUE(sounds->playsOf("camera").empty());
  EXPECT_EQ(lastPlay("press").startVolume, 0.05);
}

TEST_F(Sounds, AMissingSoundEndsAtOnceSoItsCallbackStillRuns) {
  sounds->setMissing("tivana");
  bool ended = false;
  // The callback has to run though nothing can be heard; two turns of the clock are allowed for
  // it.
  const auto voice = SoundLoad::play("tivana", [&] { ended = true; });
  settle();
  settle();
  EXPECT_TRUE(ended);
}

TEST_F(Sounds, AOneShotWithoutCallbackFreesItselfAtItsEnd) {
  // Only a weak pointer is kept, so the test itself does not hold the sound alive: it must live on
  // while playing and be gone 250 ms later.
  std::weak_ptr<SoundLoad> shot = SoundLoad::play("press");
  settle();
  EXPECT_FALSE(shot.expired());
  engine::platformTime().advanceMs(250);
  EXPECT_TRUE(shot.expired());
}

TEST_F(Sounds, TheMusicLoopsFromItsRestartPointAndFollowsTheVolumeRule) {
  // A known length puts the loop at exactly 1000 ms of platform time.
  sounds->setLength("bgmusic", 1000);
  state().mvolume = 0.5;
  game::music().playBG("bgmusic");
  settle();
  EXPECT_EQ(lastPlay("bgmusic").startMs, 0);
  state().onSound = false;
  game::music().updateBG();
  EXPECT_EQ(lastPlay("bgmusic").volume, 0);
  // Runs past the end of the first play. The second starts 150 ms into the clip, and at volume 0
  // because sound is still off.
  engine::platformTime().advanceMs(1000);
  EXPECT_EQ(sounds->playsOf("bgmusic").size(), 2u);
  EXPECT_EQ(lastPlay("bgmusic").startMs, 150);
  EXPECT_EQ(lastPlay("bgmusic").startVolume, 0);
  state().onSound = true;
  game::music().updateBG();
  EXPECT_EQ(lastPlay("bgmusic").volume, 0.5);
}

TEST_F(Sounds, WithoutAnAudioDeviceTheMusicIsNotStartedAgainAtEveryTurnOfTheClock) {
  // The clock turns each tick in tests, each millisecond in the game's busy
  // loop and each frame at rest or in scripted runs.
  for (const engine::PlatformTime::Tick turn : {engine::PlatformTime::Tick{1}, engine::PlatformTime::kTicksPerMs,
                                               engine::kTicksPerFrame}) {
    const auto silence = std::make_shared<CountedSilence>();
    engine::setSoundBackend(silence);
    game::music().playBG("bgmusic");
    // A silent play ends at each turn, so music restarted at every end would be started about 50
    // times here instead of once.
    for (int i = 0; i < 50; ++i) engine::platformTime().advance(turn);
    EXPECT_EQ(silence->starts, 1) << "turns of " << turn << " ticks";
    // Without this stop the next round would ask for music that counts as already playing, and its
    // new backend would see no start.
    game::music().stop();
  }
  engine::setSoundBackend(sounds);
}

TEST_F(Sounds, AskingForTheMusicPlayingDoesNotRestartItButAnotherNameReplacesIt) {
  game::music().playBG("bgmusic");
  settle();
  game::music().playBG("bgmusic");
  settle();
  EXPECT_EQ(sounds->playsOf("bgmusic").size(), 1u);
  game::music().playBG("travel1");
  game::music().playBG("travel2");  // travel1 still loading: it never starts
  settle();
  EXPECT_TRUE(sounds->playsOf("bgmusic").back().stoppedAtMs.has_value());
  EXPECT_TRUE(sounds->playsOf("travel1").empty());
  EXPECT_EQ(sounds->playing().size(), 1u);
  EXPECT_EQ(sounds->playing().front().name, "travel2");
}

TEST_F(Sounds, TheSteamRestartsOnceFromOneSecondThenStopsAndIsFreed) {
  sounds->setLength("coverhair", 3000);
  game::SoundRepeat steam(1000, 1);
  steam.start("coverhair");
  settle();
  // The first play ends at 3000 ms and the repeat starts from 1000 ms. That leaves 2000 ms to
  // play, so the next 3000 ms go past its end and would show a third play.
  engine::platformTime().advanceMs(3000);
  ASSERT_EQ(sounds->playsOf("coverhair").size(), 2u);
  EXPECT_EQ(lastPlay("coverhair").startMs, 1000);
  engine::platformTime().advanceMs(3000);
  EXPECT_EQ(sounds->playsOf("coverhair").size(), 2u);
  EXPECT_EQ(steam.sound(), nullptr);
}

}  // namespace
