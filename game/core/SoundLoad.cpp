/*
 * Ties a sound's life to its channel: play() starts it, and the channel's end leads to ended(),
 * which either runs the owner's callback, leaving the sound ready for replay(), or disposes of it.
 * The channel's handler holds a weak reference, so a sound with a callback lives only as long as
 * somebody holds it.
 */
#include "game/core/SoundLoad.h"

#include <map>

#include "game/core/SharedState.h"

namespace game {
namespace {

// The one-shots without a callback, each kept until its end. Never destroyed,
// so a sound still playing when the program ends is not freed after its device.
std::map<const SoundLoad*, SoundLoadPtr>& oneShots() {
  static auto* playing = new std::map<const SoundLoad*, SoundLoadPtr>;
  return *playing;
}

}  // namespace

std::shared_ptr<SoundLoad> SoundLoad::play(const std::string& soundName, EndCallback onEnd,
                                           const std::string& folder) {
  // Read before the next line moves onEnd away.
  const bool oneShot = !onEnd;
  auto sound = std::make_shared<SoundLoad>(soundName, std::move(onEnd), folder);
  if (oneShot) oneShots()[sound.get()] = sound;
  // Not done in the constructor, because begin() needs weak_from_this(), which works only once a
  // shared_ptr owns the sound.
  sound->begin(startOffsetMs(soundName), sound->volume_);
  return sound;
}

SoundLoad::SoundLoad(const std::string& soundName, EndCallback onEnd, const std::string& folder)
    : name_(state().soundVolume() == 0 ? "null" : ""),
      volume_(state().soundVolume()),
      onEnd_(std::move(onEnd)),
      sound_(engine::Sound::load(folder + "/" + soundName + ".mp3")) {}

void SoundLoad::setName(const std::string& tag) { name_ = volume_ == 0 ? "null" : tag; }

void SoundLoad::setVolume(double volume) {
  if (channel_) channel_->setVolume(volume);
}

void SoundLoad::stop() {
  if (channel_) channel_->stop();
  oneShots().erase(this);
}

void SoundLoad::replay(double startMs) {
  if (!channel_) return;
  begin(startMs, state().soundVolume());
}

void SoundLoad::dispose() {
  if (channel_) channel_->onComplete({});
  channel_.reset();
  onEnd_ = {};
  // This may drop the last reference outside the caller's own, so nothing after it touches a
  // member.
  oneShots().erase(this);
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
    // Runs a copy, since the callback may call dispose(), which empties onEnd_ while it would
    // still be executing.
    auto callback = onEnd_;
    callback();
  } else {
    dispose();
  }
}

}  // namespace game
