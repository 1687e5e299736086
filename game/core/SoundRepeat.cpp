/*
 * Keeps one sound going by giving SoundLoad an end callback that leads back to restart(), which
 * either replays the same SoundLoad or stops and frees it.
 */
#include "game/core/SoundRepeat.h"

#include "engine/core/Log.h"
#include "engine/time/PlatformTime.h"
#include "game/core/SharedState.h"

namespace game {

void SoundRepeat::start(const std::string& soundName) {
  stop();
  restartsDone_ = 0;
  startedAtMs_ = engine::platformTime().nowMs();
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
  const double nowMs = engine::platformTime().nowMs();
  if (nowMs == startedAtMs_ && sound_) engine::logLine("sound \"" + sound_->name() + "\" ended as it began; not repeated");
  // With restarts_ at 1 the first end replays (0 >= 1 is false) and the second stops (1 >= 1).
  if (restartsDone_ >= restarts_ || nowMs == startedAtMs_) {
    stop();
    return;
  }
  ++restartsDone_;
  startedAtMs_ = nowMs;
  sound_->replay(restartMs_);
}

}  // namespace game
