#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/SoundBackend.h"

struct Mix_Chunk;

namespace engine {

// Sounds on the audio device through SDL_mixer. Each file is decoded whole
// (MP3 included) into a chunk off the main thread; each play takes a mixer
// channel of its own, so many sounds play at once, with its own volume.
// The mixer reports a channel's end on its audio thread; that report only
// posts to platform time, and the end is handled on the main thread.
class MixerSoundBackend : public SoundBackend, public std::enable_shared_from_this<MixerSoundBackend> {
 public:
  // Opens the audio device; null (with one log line) when there is none.
  // There is one device: while one backend is open, open() returns it.
  static std::shared_ptr<MixerSoundBackend> open();
  ~MixerSoundBackend() override;

  void load(const std::string& path, std::function<void(ClipId)> done) override;
  void release(ClipId clip) override;
  VoiceId start(ClipId clip, double startMs, double volume, std::function<void()> ended) override;
  void setVolume(VoiceId voice, double volume) override;
  void stop(VoiceId voice) override;

  // The mixer's report, taken on the main thread, that `channel` ended the
  // play of `voice`. Reports of plays that were stopped are ignored.
  void channelFinished(int channel, VoiceId voice);

 private:
  struct Voice {
    int channel = -1;           // -1: it could not play and ends soon
    Mix_Chunk* view = nullptr;  // the clip from the start offset on; shares its samples
    std::function<void()> ended;
  };
  using Voices = std::map<VoiceId, Voice>;

  MixerSoundBackend();
  void loaded(const std::string& path, Mix_Chunk* chunk, const std::string& problem,
              const std::function<void(ClipId)>& done);
  Mix_Chunk* viewFrom(const Mix_Chunk* chunk, double startMs) const;
  int freeChannel();
  VoiceId endSoon(std::function<void()> ended);
  void endVoice(Voices::iterator voice);
  void dropVoice(Voices::iterator voice);

  int frequency_ = 0;
  int bytesPerFrame_ = 0;
  ClipId nextClip_ = 1;
  VoiceId nextVoice_ = 1;
  std::map<ClipId, Mix_Chunk*> clips_;
  Voices voices_;
  std::vector<VoiceId> voiceOnChannel_;
};

}  // namespace engine
