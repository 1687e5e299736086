#pragma once
#include <cstdint>
#include <vector>

namespace soundgen {

// Encodes mono samples at kSampleRate as a constant-rate MP3 whose first frame
// carries the encoder's delay and padding, so decoders can cut them off and a
// sound starts exactly where it was made to start.
std::vector<uint8_t> encodeMp3(const std::vector<float>& samples);

}  // namespace soundgen
