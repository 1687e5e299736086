#pragma once
#include <memory>

#include "engine/audio/SoundBackend.h"

namespace engine {

// The backend the game's sounds play through. Until one is set, the first
// call opens the audio device, or the silent backend when there is none.
std::shared_ptr<SoundBackend> soundBackend();
// Tests put a RecordingSoundBackend here; null goes back to the default.
void setSoundBackend(std::shared_ptr<SoundBackend> backend);

// The audio device through SDL_mixer, else (with one log line) the silent backend.
std::shared_ptr<SoundBackend> openSoundBackend();

}  // namespace engine
