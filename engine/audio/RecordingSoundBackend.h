#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/SoundBackend.h"
#include "engine/time/PlatformTime.h"

namespace engine {

// A sound backend for tests: it plays nothing and records every load and
// play. Loads finish at the next platformTime().advance, failing for the
// sounds marked missing. A play ends when the test says so, or by itself on
// platform time when its sound was given a length.
class RecordingSoundBackend : public SoundBackend,
                              public std::enable_shared_from_this<RecordingSoundBackend> {
 public:
  struct Play {
    VoiceId voice = 0;
    std::string path;   // as the game gave it, "asset/sound//camera.mp3"
    std::string name;   // the file name without folder and extension, "camera"
    double startMs = 0;
    double startVolume = 0;
    double volume = 0;  // the latest volume
    double startedAtMs = 0;  // platform time
    std::optional<double> stoppedAtMs;
    bool ended = false;
  };

  // The name of a sound path: "asset/sound//camera.mp3" -> "camera".
  static std::string nameOf(const std::string& path);

  // Marks a sound (by name) as missing: its loads fail.
  void setMissing(const std::string& name) { missing_.insert(name); }
  // Plays of the sound end by themselves when they reach this length (ms).
  void setLength(const std::string& name, double ms) { lengths_[name] = ms; }
  // Plays of sounds given no length end by themselves at this one (else they go on until told).
  void setLengthOfOthers(double ms) { otherLength_ = ms; }
  // Ends a play as if it had reached its end; false when it is not playing.
  bool finish(VoiceId voice);
  // Ends every play running now (not the ones their end handlers start).
  void finishAll();

  const std::vector<std::string>& loads() const { return loads_; }
  const std::vector<Play>& plays() const { return plays_; }
  std::vector<Play> playsOf(const std::string& name) const;
  // Plays started and neither ended nor stopped.
  std::vector<Play> playing() const;

  void load(const std::string& path, std::function<void(ClipId)> done) override;
  void release(ClipId) override {}
  VoiceId start(ClipId clip, double startMs, double volume, std::function<void()> ended) override;
  void setVolume(VoiceId voice, double volume) override;
  void stop(VoiceId voice) override;

 private:
  struct Running {
    std::function<void()> ended;
    PlatformTime::Handle endAt = 0;
  };
  Play* playOf(VoiceId voice);

  std::set<std::string> missing_;
  std::map<std::string, double> lengths_;
  std::optional<double> otherLength_;
  std::map<ClipId, std::string> clipPaths_;
  std::map<VoiceId, Running> running_;
  std::vector<std::string> loads_;
  std::vector<Play> plays_;
  ClipId nextClip_ = 1;
  VoiceId nextVoice_ = 1;
};

}  // namespace engine
