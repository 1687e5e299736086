/*
 * Gets spoken words from the espeak-ng program and makes them into sound entries. speak() runs the
 * command, reads its WAV output from a pipe, extracts the samples and resamples them to
 * kSampleRate; a failure at any stage comes back as an empty optional, which make passes on to its
 * caller.
 */
#include "tools/soundgen/Voice.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "tools/soundgen/Sounds.h"

namespace soundgen {
namespace {

// The pipe opens on a shell, so a missing program shows up as empty output, not as a null pipe;
// wavSamples() then rejects it for being shorter than 44 bytes.
std::optional<std::string> runAndRead(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
  if (!pipe) return std::nullopt;
  std::string output;
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) output.append(buffer, got);
  return output;
}

// The 16-bit mono samples after the "data" chunk header of a WAV file, and
// the file's sample rate.
std::optional<std::vector<float>> wavSamples(const std::string& wav, int& rate) {
  if (wav.size() < 44 || wav.compare(0, 4, "RIFF") != 0) return std::nullopt;
  // Byte 24 holds the rate when the format chunk comes first, as in the plain 44-byte header.
  std::memcpy(&rate, wav.data() + 24, 4);
  const size_t data = wav.find("data", 12);
  if (data == std::string::npos || rate <= 0) return std::nullopt;
  std::vector<float> samples;
  // Skips the chunk's name and length, then reads to the end of the string; an odd last byte is
  // dropped.
  for (size_t at = data + 8; at + 1 < wav.size(); at += 2) {
    int16_t value;
    std::memcpy(&value, wav.data() + at, 2);
    samples.push_back(value / 32768.0f);
  }
  return samples;
}

// Interpolates linearly between neighbours. From 22050 Hz the step is 0.5, so three samples give
// four, at 0, 0.5, 1 and 1.5. The loop stops early enough that i + 1 stays in range.
std::vector<float> resample(const std::vector<float>& samples, int fromRate) {
  const double step = static_cast<double>(fromRate) / kSampleRate;
  std::vector<float> out;
  for (double at = 0; at + 1 < samples.size(); at += step) {
    const size_t i = static_cast<size_t>(at);
    const double t = at - i;
    out.push_back(static_cast<float>(samples[i] * (1 - t) + samples[i + 1] * t));
  }
  return out;
}

SoundEntry voice(const std::string& name, const std::string& word, int pitch) {
  return {name, [word, pitch]() -> std::optional<Track> {
            const auto spoken = speak(word, pitch);
            if (!spoken) return std::nullopt;
            // The extra 0.05 s leaves a short silence after the word.
            Track track(static_cast<double>(spoken->size()) / kSampleRate + 0.05);
            track.mixIn(0, *spoken, 1.0);
            track.normalise(0.8);
            return track;
          }};
}

}  // namespace

std::vector<SoundEntry> voiceSounds() { return {voice("tivana", "Tivana!", 75), voice("zuli", "Zoolee!", 85)}; }

std::optional<std::vector<float>> speak(const std::string& word, int pitch) {
  const std::string command = "espeak-ng -v en-us+f3 -s 140 -p " + std::to_string(pitch) +
                              " --stdout \"" + word + "\"";
  const std::optional<std::string> wav = runAndRead(command);
  if (!wav) return std::nullopt;
  int rate = 0;
  const auto samples = wavSamples(*wav, rate);
  if (!samples || samples->empty()) return std::nullopt;
  return resample(*samples, rate);
}

}  // namespace soundgen
