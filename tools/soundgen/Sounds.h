#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/soundgen/Track.h"

namespace soundgen {

// Seconds of silence at the start of a music file: it is heard once, and the
// loop replays from its end.
constexpr double kMusicLeadIn = 0.150;
// Seconds of silence at the start of the two effects the game plays from
// 180 ms into the file.
constexpr double kLateStartLeadIn = 0.180;

struct SoundEntry {
  std::string name;  // file name without ".mp3"
  std::function<std::optional<Track>()> make;
};

std::vector<SoundEntry> musicSounds();
std::vector<SoundEntry> voiceSounds();
std::vector<SoundEntry> effectSounds();

}  // namespace soundgen
