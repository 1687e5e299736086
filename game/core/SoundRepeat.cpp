#include "game/core/SoundRepeat.h"

#include "game/core/SharedState.h"

namespace game {

void SoundRepeat::start(const std::string& soundName) {
  stop();
  restartsDone_ = 0;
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
  if (restartsDone_ >= restarts_) {
    stop();
    return;
  }
  ++restartsDone_;
  sound_->replay(restartMs_);
}

}  // namespace game
