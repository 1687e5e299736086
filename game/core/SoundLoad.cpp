#include "game/core/SoundLoad.h"

#include "game/core/SharedState.h"

namespace game {

std::shared_ptr<SoundLoad> SoundLoad::play(const std::string& soundName, EndCallback onEnd,
                                           const std::string& folder) {
  const bool oneShot = !onEnd;
  auto sound = std::make_shared<SoundLoad>(soundName, std::move(onEnd), folder);
  if (oneShot) sound->keepAlive_ = sound;
  sound->begin(startOffsetMs(soundName), sound->volume_);
  return sound;
}

SoundLoad::SoundLoad(const std::string& soundName, EndCallback onEnd, const std::string& folder)
    : myname_(soundName),
      name_(state().soundVolume() == 0 ? "null" : ""),
      volume_(state().soundVolume()),
      onEnd_(std::move(onEnd)),
      sound_(engine::Sound::load(folder + "/" + soundName + ".mp3")) {}

void SoundLoad::setName(const std::string& tag) { name_ = volume_ == 0 ? "null" : tag; }

void SoundLoad::setVolume(double volume) {
  if (channel_) channel_->setVolume(volume);
}

void SoundLoad::stop() {
  if (channel_) channel_->stop();
  keepAlive_.reset();
}

void SoundLoad::replay(double startMs) {
  if (!channel_) return;
  begin(startMs, state().soundVolume());
}

void SoundLoad::dispose() {
  if (channel_) channel_->onComplete({});
  channel_.reset();
  onEnd_ = {};
  keepAlive_.reset();
}

double SoundLoad::startOffsetMs(const std::string& soundName) {
  return soundName == "direClose" || soundName == "shower2" ? 180 : 0;
}

void SoundLoad::begin(double startMs, double volume) {
  channel_ = sound_->play(startMs, volume);
  channel_->onComplete([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->ended();
  });
}

void SoundLoad::ended() {
  if (onEnd_) {
    auto callback = onEnd_;
    callback();
  } else {
    dispose();
  }
}

}  // namespace game
