#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

// How long an MP3 file plays, in ms, counted from its MPEG layer III frames
// (an ID3v2 tag in front is skipped); nothing when no frame is found.
std::optional<double> mp3LengthMs(const std::vector<uint8_t>& bytes);

}  // namespace game
