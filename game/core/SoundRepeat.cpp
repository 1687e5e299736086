/*
 * Chains plays of one SoundLoad: start() gives it restart() as its end callback, and restart()
 * either replays that same sound or stops for good.
 */
#include "game/core/SoundRepeat.h"

#include "engine/core/Log.h"
#include "engine/time/FrameRate.h"
#include "engine/time/PlatformTime.h"
#include "game/core/SharedState.h"

namespace game {

void SoundRepeat::start(const std::string& soundName) {
  stop();
  restartsDone_ = 0;
  startedAt_ = engine::platformTime().now();
  // The callback holds a bare this; the destructor's stop() disposes of the sound, so the callback
  // cannot run afterwards.
  sound_ = SoundLoad::play(soundName, [this] { restart(); });
}

void SoundRepeat::stop() {
  if (!sound_) return;
  sound_->stop();
  sound_->dispose();
  sound_.reset();
}

void SoundRepeat::applyVolumeRule() {
  if (sound_) sound_->setVolume(state().soundVolume());
}

void SoundRepeat::restart() {
  const int64_t now = engine::platformTime().now();
  const bool endedAsItBegan = now - startedAt_ <= engine::kTicksPerFrame;
  if (endedAsItBegan && sound_) engine::logLine("sound \"" + sound_->name() + "\" ended as it began; not repeated");
  if (restartsDone_ >= restarts_ || endedAsItBegan) {
    stop();
    return;
  }
  ++restartsDone_;
  // Timed anew for each play, so a replay that ends at once is caught as well as a first start.
  startedAt_ = now;
  sound_->replay(restartMs_);
}

}  // namespace game
