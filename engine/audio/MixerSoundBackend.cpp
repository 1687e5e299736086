/*
 * Plays sounds through SDL_mixer and ties each busy channel to a voice. load() decodes on a worker
 * and posts the chunk to the main thread, where the maps of clips and voices are used. start()
 * cuts a view from the chunk and plays it on a free channel. The end travels from
 * reportChannelFinished() through a post to channelFinished(), which frees the view and runs the
 * ended callback; plays that cannot start reach the same endVoice() through endSoon().
 */
#include "engine/audio/MixerSoundBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"
#include "engine/runtime/AssetPath.h"
#include "engine/runtime/BackgroundWorker.h"
#include "engine/time/PlatformTime.h"

namespace engine {
namespace {

constexpr int kFirstChannelCount = 16;
constexpr int kMostChannels = 256;

// The voice playing on each mixer channel, written by the main thread just
// before the channel starts and read by the mixer when it ends. A channel is
// only started again after its end has been read, so each end is reported
// with the voice it belongs to.
std::array<std::atomic<SoundBackend::VoiceId>, kMostChannels> playingVoice;

// Touched on the main thread only.
std::weak_ptr<MixerSoundBackend>& openBackend() {
  // Weak, so the device closes with the last outside owner and a later open() can open it again.
  static std::weak_ptr<MixerSoundBackend> backend;
  return backend;
}

// Runs on the mixer's audio thread (or inside Mix_HaltChannel): hand the end
// to the main thread and do nothing else here.
void reportChannelFinished(int channel) {
  if (channel < 0 || channel >= kMostChannels) return;
  // Read now, not in the posted action: by then stop() may have freed the channel and start() put
  // another voice on it.
  const SoundBackend::VoiceId voice = playingVoice[channel].load();
  platformTime().post([channel, voice] {
    if (auto backend = openBackend().lock()) backend->channelFinished(channel, voice);
  });
}

int mixerVolume(double volume) {
  // With MIX_MAX_VOLUME at 128, 0.5 gives 64 and anything above 1 gives 128.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

std::shared_ptr<MixerSoundBackend> MixerSoundBackend::open() {
  if (auto existing = openBackend().lock()) return existing;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logLine(std::string("sound: no audio device (") + SDL_GetError() + "); sounds are silent");
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logLine(std::string("sound: no audio device (") + Mix_GetError() + "); sounds are silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The constructor is private, which rules out make_shared.
  std::shared_ptr<MixerSoundBackend> backend(new MixerSoundBackend());
  openBackend() = backend;
  return backend;
}

MixerSoundBackend::MixerSoundBackend() {
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency_, &format, &channels);
  // Taken from the opened device, since decoded chunks are converted to its format: 16-bit stereo
  // gives 16 / 8 * 2 = 4 bytes.
  bytesPerFrame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  Mix_AllocateChannels(kFirstChannelCount);
  voiceOnChannel_.assign(kFirstChannelCount, 0);
  Mix_ChannelFinished(reportChannelFinished);
}

MixerSoundBackend::~MixerSoundBackend() {
  // No decode may run against the mixer while it closes.
  waitForBackgroundWork();
  // Unhooked before the halt, so halting reports no ends and the remaining ended callbacks never
  // run. Channels stop before views and clips are freed, because they read those samples.
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  for (auto& [id, voice] : voices_) {
    if (voice.view) Mix_FreeChunk(voice.view);
  }
  for (auto& [id, chunk] : clips_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSoundBackend::load(const std::string& path, std::function<void(ClipId)> done) {
  const auto file = resolveAssetPath(path);
  if (!file) {
    // Posted even though the answer is known, so done never runs inside load().
    platformTime().post([done = std::move(done)] { done(0); });
    return;
  }
  // The worker holds only a weak reference, so a pending load does not keep the device open.
  runInBackground([weak = weak_from_this(), path, file = *file, done = std::move(done)]() mutable {
    Mix_Chunk* chunk = nullptr;
    std::string problem = "missing, unreadable or not a plain file";
    // Read by the game's own reader, which opens plain files only: a pipe
    // in a sound's place would hold the worker, and the program's exit, forever.
    if (const auto bytes = readFileBytes(file)) {
      // The bytes need to last only for this call, as the chunk gets its own decoded samples; the
      // final 1 closes the stream.
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
      problem = chunk ? "" : Mix_GetError();
    }
    platformTime().post([weak, path, chunk, problem, done = std::move(done)] {
      if (auto self = weak.lock()) {
        self->loaded(path, chunk, problem, done);
      } else if (chunk) {
        // The backend went away before this action ran, so the chunk has no other owner.
        Mix_FreeChunk(chunk);
      }
    });
  });
}

void MixerSoundBackend::loaded(const std::string& path, Mix_Chunk* chunk, const std::string& problem,
                               const std::function<void(ClipId)>& done) {
  if (!chunk) {
    logLine("sound \"" + path + "\": cannot load (" + problem + "); it ends at once");
    done(0);
    return;
  }
  const ClipId clip = nextClip_++;
  clips_.emplace(clip, chunk);
  done(clip);
}

void MixerSoundBackend::release(ClipId clip) {
  auto found = clips_.find(clip);
  if (found == clips_.end()) return;
  // Views share these samples, so the clip's plays must be over before it is released.
  Mix_FreeChunk(found->second);
  clips_.erase(found);
}

SoundBackend::VoiceId MixerSoundBackend::start(ClipId clip, double startMs, double volume,
                                               std::function<void()> ended) {
  auto found = clips_.find(clip);
  if (found == clips_.end()) return endSoon(std::move(ended));
  Mix_Chunk* view = viewFrom(found->second, startMs);
  if (!view) return endSoon(std::move(ended));  // starts past its end: nothing to play
  const int channel = freeChannel();
  if (channel < 0) {
    logLine("sound: all " + std::to_string(kMostChannels) + " channels are busy; a sound is skipped");
    Mix_FreeChunk(view);
    return endSoon(std::move(ended));
  }
  const VoiceId voice = nextVoice_++;
  // Stored before playing, as a very short sound may end on the audio thread before
  // Mix_PlayChannel() returns. voiceOnChannel_ can wait until after, because the report is handled
  // in a later action on this thread.
  playingVoice[channel].store(voice);
  Mix_Volume(channel, mixerVolume(volume));
  if (Mix_PlayChannel(channel, view, 0) < 0) {
    logLine(std::string("sound: cannot play (") + Mix_GetError() + ")");
    Mix_FreeChunk(view);
    return endSoon(std::move(ended));
  }
  voiceOnChannel_[channel] = voice;
  voices_.emplace(voice, Voice{channel, view, std::move(ended)});
  return voice;
}

Mix_Chunk* MixerSoundBackend::viewFrom(const Mix_Chunk* chunk, double startMs) const {
  // Rounded to whole frames so a view never begins in the middle of one. At 44100 Hz and 4 bytes
  // per frame, 500 ms is 22050 frames, or byte 88200. A negative start counts as 0.
  const auto frames = static_cast<Uint32>(std::llround(std::max(0.0, startMs) * frequency_ / 1000.0));
  const Uint64 offset = static_cast<Uint64>(frames) * bytesPerFrame_;
  if (offset >= chunk->alen) return nullptr;
  return Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - static_cast<Uint32>(offset));
}

// Gives the lowest idle channel, or doubles the count when none is idle: with 16 busy it grows to
// 32 and returns 16, the first new one. At kMostChannels, the size of playingVoice, it returns -1.
int MixerSoundBackend::freeChannel() {
  const auto idle = std::find(voiceOnChannel_.begin(), voiceOnChannel_.end(), 0);
  if (idle != voiceOnChannel_.end()) return static_cast<int>(idle - voiceOnChannel_.begin());
  const int count = static_cast<int>(voiceOnChannel_.size());
  if (count >= kMostChannels) return -1;
  const int grown = std::min(count * 2, kMostChannels);
  Mix_AllocateChannels(grown);
  voiceOnChannel_.resize(grown, 0);
  return count;
}

// Ends the voice in a posted action, so the caller has its id before ended runs. A stop() in
// between erases the voice, and the action then finds nothing.
SoundBackend::VoiceId MixerSoundBackend::endSoon(std::function<void()> ended) {
  const VoiceId voice = nextVoice_++;
  voices_.emplace(voice, Voice{-1, nullptr, std::move(ended)});
  platformTime().post([weak = weak_from_this(), voice] {
    auto self = weak.lock();
    if (!self) return;
    auto found = self->voices_.find(voice);
    if (found != self->voices_.end()) self->endVoice(found);
  });
  return voice;
}

void MixerSoundBackend::setVolume(VoiceId voice, double volume) {
  auto found = voices_.find(voice);
  if (found != voices_.end() && found->second.channel >= 0) {
    Mix_Volume(found->second.channel, mixerVolume(volume));
  }
}

void MixerSoundBackend::stop(VoiceId voice) {
  auto found = voices_.find(voice);
  if (found == voices_.end()) return;
  // Halting calls reportChannelFinished() at once, but its post runs after dropVoice() has cleared
  // the channel, so channelFinished() ignores it and ended is never called.
  if (found->second.channel >= 0) Mix_HaltChannel(found->second.channel);
  dropVoice(found);
}

void MixerSoundBackend::channelFinished(int channel, VoiceId voice) {
  // Drops late reports: if voice 7 was stopped on channel 3 and voice 8 started there, the report
  // for 7 does not match 8.
  if (channel >= static_cast<int>(voiceOnChannel_.size()) || voiceOnChannel_[channel] != voice) return;
  auto found = voices_.find(voice);
  if (found != voices_.end()) endVoice(found);
}

void MixerSoundBackend::endVoice(Voices::iterator voice) {
  // Moved out and called last, because the callback may start or stop sounds and so change
  // voices_; by then the channel is free again.
  auto ended = std::move(voice->second.ended);
  dropVoice(voice);
  if (ended) ended();
}

void MixerSoundBackend::dropVoice(Voices::iterator voice) {
  if (voice->second.channel >= 0) voiceOnChannel_[voice->second.channel] = 0;
  // Frees only the view's header; the samples stay with the clip.
  if (voice->second.view) Mix_FreeChunk(voice->second.view);
  voices_.erase(voice);
}

}  // namespace engine
