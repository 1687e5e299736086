#pragma once
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw };

// How a sound swells and dies: a linear rise over `attack` seconds, then an
// exponential fall to 1/e every `decay` seconds (0 = held), and a linear fade
// over the last `release` seconds.
struct Envelope {
  double attack = 0.005;
  double decay = 0;
  double release = 0.02;
};

// A mono recording being built, in seconds and amplitudes of -1..1. Every
// sound adds into what is already there.
class Track {
 public:
  explicit Track(double seconds, uint32_t seed = 1);

  double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
  const std::vector<float>& samples() const { return samples_; }

  void tone(double start, double length, double frequency, double amplitude, Wave wave,
            Envelope envelope = {});
  // A tone whose pitch glides from `from` to `to` over its length.
  void glide(double start, double length, double from, double to, double amplitude, Wave wave,
             Envelope envelope = {});
  // Noise smoothed by a one-pole low-pass filter; brightness 1 is white noise,
  // small values are dull rumbles.
  void noise(double start, double length, double amplitude, double brightness,
             Envelope envelope = {});
  // Adds a finished recording (a spoken word) at `start`.
  void mixIn(double start, const std::vector<float>& other, double amplitude);
  // Scales the whole track so that its loudest sample has this size.
  void normalise(double peak);

 private:
  double envelopeAt(const Envelope& envelope, double t, double length) const;
  float nextRandom();

  std::vector<float> samples_;
  uint32_t random_;
};

}  // namespace soundgen
