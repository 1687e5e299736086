#pragma once
#include <optional>
#include <string>
#include <vector>

namespace soundgen {

// A word spoken by espeak-ng in a young woman's voice, as samples at
// kSampleRate. Nothing when the speech program cannot be run.
std::optional<std::vector<float>> speak(const std::string& word, int pitch);

}  // namespace soundgen
