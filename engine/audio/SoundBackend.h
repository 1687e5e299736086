#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// What plays the game's sounds: the audio device (MixerSoundBackend), a
// silent stand-in when there is no device, or a recorder in tests. Used from
// the main thread only, and every callback runs on the main thread, at a
// platformTime().advance, never on an audio or worker thread.
class SoundBackend {
 public:
  using ClipId = uint64_t;   // a loaded sound; 0 is none
  using VoiceId = uint64_t;  // one play of a clip; 0 is none

  virtual ~SoundBackend() = default;

  // Loads the file at `path`, relative to the asset root (it may hold "//").
  // `done` gets the clip, or 0 (after one log line naming the file) when it
  // cannot be loaded.
  virtual void load(const std::string& path, std::function<void(ClipId)> done) = 0;
  virtual void release(ClipId clip) = 0;

  // Plays a clip once from `startMs` into it at `volume` (0..1). `ended` runs
  // when the play reaches its end, or soon when it cannot play at all; never
  // after stop().
  virtual VoiceId start(ClipId clip, double startMs, double volume, std::function<void()> ended) = 0;
  virtual void setVolume(VoiceId voice, double volume) = 0;
  virtual void stop(VoiceId voice) = 0;
};

}  // namespace engine
