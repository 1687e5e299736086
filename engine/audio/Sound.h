#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundBackend.h"

namespace engine {

class Sound;

// One play of a sound. Until its sound has loaded it waits, playing nothing,
// and may be stopped or have its volume set at any time: a stop before the
// load finished means it never starts. When the play reaches its end the
// complete handler runs (on the main thread); a stopped channel never reports
// complete. A sound that cannot be loaded ends at once: the handler still runs.
class SoundChannel : public std::enable_shared_from_this<SoundChannel> {
 public:
  SoundChannel(std::shared_ptr<Sound> sound, double startMs, double volume);

  void setVolume(double volume);
  double volume() const { return volume_; }
  void stop();
  void onComplete(std::function<void()> handler) { onComplete_ = std::move(handler); }

  // Started on the device and not yet ended or stopped.
  bool isPlaying() const { return state_ == State::Playing; }
  bool hasEnded() const { return state_ == State::Ended; }

 private:
  friend class Sound;
  enum class State { Waiting, Playing, Ended, Stopped };
  void begin(SoundBackend::ClipId clip);
  void end();

  std::shared_ptr<Sound> sound_;
  double startMs_;
  double volume_;
  State state_ = State::Waiting;
  SoundBackend::VoiceId voice_ = 0;
  std::function<void()> onComplete_;
};

// A sound file, loaded asynchronously as soon as it is made. Any number of
// channels may play it at once. A playing channel keeps itself and its sound
// alive until its end, so a one-shot needs no owner. The backend is not kept
// alive by its sounds: once it is gone (at shutdown, or a test's end) they
// play nothing more.
class Sound : public std::enable_shared_from_this<Sound> {
 public:
  // `path` is relative to the asset root and may hold "//". Without a
  // backend the one of SoundOutput.h is used.
  static std::shared_ptr<Sound> load(const std::string& path);
  static std::shared_ptr<Sound> load(std::shared_ptr<SoundBackend> backend, const std::string& path);

  // Use load(): it starts the loading.
  Sound(const std::shared_ptr<SoundBackend>& backend, std::string path);
  ~Sound();

  // A new channel playing from `startMs` at `volume` (0..1), as soon as the sound has loaded.
  std::shared_ptr<SoundChannel> play(double startMs = 0, double volume = 1);

  const std::string& path() const { return path_; }
  bool isLoaded() const { return state_ == State::Loaded; }

 private:
  friend class SoundChannel;
  enum class State { Loading, Loaded, Failed };
  void loaded(SoundBackend::ClipId clip);

  std::weak_ptr<SoundBackend> backend_;
  std::string path_;
  State state_ = State::Loading;
  SoundBackend::ClipId clip_ = 0;
  std::vector<std::shared_ptr<SoundChannel>> waiting_;
};

}  // namespace engine
