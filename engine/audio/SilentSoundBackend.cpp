/*
 * Answers loads and plays on a later turn of platformTime(), never inside the call, so the caller
 * already holds its voice id. A voice stays in playing_ until its posted finish() takes it out;
 * after a stop() finish() finds nothing and reports no end.
 */
#include "engine/audio/SilentSoundBackend.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/runtime/AssetPath.h"
#include "engine/time/PlatformTime.h"

namespace engine {

void SilentSoundBackend::load(const std::string& path, std::function<void(ClipId)> done) {
  const auto file = resolveAssetPath(path);
  std::error_code error;
  const bool exists = file && std::filesystem::is_regular_file(*file, error);
  if (file && !exists) logLine("sound \"" + path + "\": missing; it ends at once");
  const ClipId clip = exists ? nextClip_++ : 0;
  platformTime().post([done = std::move(done), clip] { done(clip); });
}

SoundBackend::VoiceId SilentSoundBackend::start(ClipId, double, double, std::function<void()> ended) {
  const VoiceId voice = nextVoice_++;
  playing_.emplace(voice, std::move(ended));
  platformTime().post([weak = weak_from_this(), voice] {
    if (auto self = weak.lock()) self->finish(voice);
  });
  return voice;
}

void SilentSoundBackend::finish(VoiceId voice) {
  auto found = playing_.find(voice);
  if (found == playing_.end()) return;
  // Moved out and erased before it runs, so the handler can start or stop voices itself.
  auto ended = std::move(found->second);
  playing_.erase(found);
  ended();
}

}  // namespace engine
