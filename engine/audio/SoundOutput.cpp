#include "engine/audio/SoundOutput.h"

#include "engine/audio/MixerSoundBackend.h"
#include "engine/audio/SilentSoundBackend.h"

namespace engine {
namespace {

// Never destroyed: at exit the device may already be shut down with SDL, and
// closing it again from a static destructor would come too late.
std::shared_ptr<SoundBackend>& current() {
  static auto* backend = new std::shared_ptr<SoundBackend>();
  return *backend;
}

}  // namespace

std::shared_ptr<SoundBackend> soundBackend() {
  if (!current()) current() = openSoundBackend();
  return current();
}

void setSoundBackend(std::shared_ptr<SoundBackend> backend) { current() = std::move(backend); }

std::shared_ptr<SoundBackend> openSoundBackend() {
  if (auto device = MixerSoundBackend::open()) return device;
  return std::make_shared<SilentSoundBackend>();
}

}  // namespace engine
