#pragma once
#include <map>
#include <memory>

#include "engine/audio/SoundBackend.h"

namespace engine {

// Stands in for the audio device when there is none. Files are only checked
// to exist (a missing one gets its log line and fails to load, as on a
// device); every play ends at once, on the next platformTime().advance,
// whatever the sound's length, so every wait for a sound's end still ends.
class SilentSoundBackend : public SoundBackend, public std::enable_shared_from_this<SilentSoundBackend> {
 public:
  void load(const std::string& path, std::function<void(ClipId)> done) override;
  void release(ClipId) override {}
  VoiceId start(ClipId clip, double startMs, double volume, std::function<void()> ended) override;
  void setVolume(VoiceId, double) override {}
  void stop(VoiceId voice) override { playing_.erase(voice); }

 private:
  void finish(VoiceId voice);

  ClipId nextClip_ = 1;
  VoiceId nextVoice_ = 1;
  std::map<VoiceId, std::function<void()>> playing_;
};

}  // namespace engine
