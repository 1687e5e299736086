/*
 * Carries a play through asynchronous loading to its end. play() queues a channel while the sound
 * loads, and loaded() then begins or ends the whole queue; after that the backend's ended callback
 * finishes each channel. The backend is held weakly and locked again at each use.
 */
#include "engine/audio/Sound.h"

#include <algorithm>

#include "engine/audio/SoundOutput.h"
#include "engine/time/PlatformTime.h"

namespace engine {

SoundChannel::SoundChannel(std::shared_ptr<Sound> sound, double startMs, double volume)
    : sound_(std::move(sound)), startMs_(startMs), volume_(std::clamp(volume, 0.0, 1.0)) {}

void SoundChannel::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  auto backend = sound_->backend_.lock();
  if (state_ == State::Playing && backend) backend->setVolume(voice_, volume_);
}

void SoundChannel::stop() {
  auto backend = sound_->backend_.lock();
  if (state_ == State::Playing && backend) backend->stop(voice_);
  if (state_ == State::Playing || state_ == State::Waiting) state_ = State::Stopped;
}

void SoundChannel::begin(SoundBackend::ClipId clip) {
  auto backend = sound_->backend_.lock();
  if (state_ != State::Waiting || !backend) return;
  state_ = State::Playing;
  // The callback owns the channel, and the channel owns its sound, so both live until the backend
  // drops the callback.
  voice_ = backend->start(clip, startMs_, volume_, [self = shared_from_this()] { self->end(); });
}

void SoundChannel::end() {
  // Waiting is accepted too, because a channel whose load failed ends without ever having begun. A
  // stopped one is turned away here.
  if (state_ != State::Playing && state_ != State::Waiting) return;
  state_ = State::Ended;
  // Runs a copy, so the handler may replace onComplete_ while it is running.
  if (auto handler = onComplete_) handler();
}

std::shared_ptr<Sound> Sound::load(const std::string& path) { return load(soundBackend(), path); }

std::shared_ptr<Sound> Sound::load(std::shared_ptr<SoundBackend> backend, const std::string& path) {
  auto sound = std::make_shared<Sound>(backend, path);
  // The load keeps the sound alive until it has finished.
  backend->load(path, [sound](SoundBackend::ClipId clip) { sound->loaded(clip); });
  return sound;
}

Sound::Sound(const std::shared_ptr<SoundBackend>& backend, std::string path)
    : backend_(backend), path_(std::move(path)) {}

Sound::~Sound() {
  auto backend = backend_.lock();
  if (clip_ != 0 && backend) backend->release(clip_);
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, double volume) {
  auto channel = std::make_shared<SoundChannel>(shared_from_this(), startMs, volume);
  switch (state_) {
    case State::Loading:
      waiting_.push_back(channel);
      break;
    case State::Loaded:
      channel->begin(clip_);
      break;
    case State::Failed:
      // Ends on the next turn, so the caller can set its complete handler first.
      platformTime().post([channel] { channel->end(); });
      break;
  }
  return channel;
}

void Sound::loaded(SoundBackend::ClipId clip) {
  clip_ = clip;
  state_ = clip != 0 ? State::Loaded : State::Failed;
  // Taken out of the member first, since a complete handler may call play() during the loop. The
  // state is already set, so such a play does not join the queue.
  auto waiting = std::move(waiting_);
  for (auto& channel : waiting) {
    if (clip != 0) {
      channel->begin(clip);
    } else {
      channel->end();
    }
  }
}

}  // namespace engine
