/*
 * Keeps a permanent record of each play in plays_, and a separate entry in running_ for as long as
 * it goes on. start adds to both; stop and finish remove the running entry and mark the record,
 * and only finish calls the end callback. A play with a known length gets a platform timer that
 * calls finish, so timed and forced ends take the same path.
 */
#include "engine/audio/RecordingSoundBackend.h"

#include <algorithm>

namespace engine {

std::string RecordingSoundBackend::nameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Searched after the folder is cut off, so dots in folder names do not count. Only the last
  // extension goes: "a.b.mp3" gives "a.b".
  const auto dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

void RecordingSoundBackend::load(const std::string& path, std::function<void(ClipId)> done) {
  loads_.push_back(path);
  // Stays 0 for a missing sound, which tells done that the load failed.
  ClipId clip = 0;
  if (!missing_.count(nameOf(path))) {
    clip = nextClip_++;
    clipPaths_.emplace(clip, path);
  }
  platformTime().post([done = std::move(done), clip] { done(clip); });
}

SoundBackend::VoiceId RecordingSoundBackend::start(ClipId clip, double startMs, double volume,
                                                   std::function<void()> ended) {
  const VoiceId voice = nextVoice_++;
  const std::string path = clipPaths_.count(clip) ? clipPaths_[clip] : "";
  const std::string name = nameOf(path);
  plays_.push_back({voice, path, name, startMs, volume, volume, platformTime().nowMs(), {}, false});
  Running running{std::move(ended), 0};
  const auto length = lengths_.find(name);
  // A length set for this name wins over the one for others; with neither, no timer is made.
  const std::optional<double> lengthMs = length != lengths_.end() ? std::optional(length->second) : otherLength_;
  if (lengthMs) {
    // A 3000 ms sound started at 1000 has 2000 ms left; one started past its end has 0.
    const double remainingMs = std::max(0.0, *lengthMs - startMs);
    running.endAt = platformTime().schedule(PlatformTime::fromMs(remainingMs),
                                            [weak = weak_from_this(), voice] {
                                              if (auto self = weak.lock()) self->finish(voice);
                                            });
  }
  running_.emplace(voice, std::move(running));
  return voice;
}

void RecordingSoundBackend::setVolume(VoiceId voice, double volume) {
  if (Play* play = playOf(voice)) play->volume = volume;
}

void RecordingSoundBackend::stop(VoiceId voice) {
  auto found = running_.find(voice);
  if (found == running_.end()) return;
  platformTime().cancel(found->second.endAt);
  running_.erase(found);
  // Needs no null check: each running voice has a record, and records are not removed.
  playOf(voice)->stoppedAtMs = platformTime().nowMs();
}

bool RecordingSoundBackend::finish(VoiceId voice) {
  auto found = running_.find(voice);
  if (found == running_.end()) return false;
  platformTime().cancel(found->second.endAt);
  // Taken out before the entry is erased, and called last, so a handler that starts or stops plays
  // sees this one as already ended.
  auto ended = std::move(found->second.ended);
  running_.erase(found);
  playOf(voice)->ended = true;
  ended();
  return true;
}

void RecordingSoundBackend::finishAll() {
  // Only the plays running now: an end handler may start the next one.
  std::vector<VoiceId> voices;
  for (const auto& [voice, running] : running_) voices.push_back(voice);
  // A play that an earlier handler stopped is no longer running, and finish just returns false for
  // it.
  for (const VoiceId voice : voices) finish(voice);
}

std::vector<RecordingSoundBackend::Play> RecordingSoundBackend::playsOf(const std::string& name) const {
  std::vector<Play> found;
  std::copy_if(plays_.begin(), plays_.end(), std::back_inserter(found),
               [&name](const Play& play) { return play.name == name; });
  return found;
}

std::vector<RecordingSoundBackend::Play> RecordingSoundBackend::playing() const {
  std::vector<Play> found;
  std::copy_if(plays_.begin(), plays_.end(), std::back_inserter(found),
               [this](const Play& play) { return running_.count(play.voice) > 0; });
  return found;
}

// The pointer goes into plays_, so it must not be kept across a start(), which can move the
// records.
RecordingSoundBackend::Play* RecordingSoundBackend::playOf(VoiceId voice) {
  auto found = std::find_if(plays_.begin(), plays_.end(),
                            [voice](const Play& play) { return play.voice == voice; });
  return found == plays_.end() ? nullptr : &*found;
}

}  // namespace engine
