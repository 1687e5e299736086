/*
 * Synthesises sound by adding tones, glides, noise and finished recordings into one buffer whose
 * length is fixed at construction. Times in seconds are rounded to sample positions, and anything
 * outside the buffer is skipped rather than growing it. Sums may pass 1 while parts are added, so
 * callers draw first and call normalise() last.
 */
#include "tools/soundgen/Track.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Only the fraction of the phase counts, one whole unit being one cycle. The triangle runs from -1
// at 0 to 1 at 0.5 and back.
double waveAt(Wave wave, double phase) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * cycle);
    case Wave::Triangle: return 1 - 4 * std::fabs(cycle - 0.5);
    case Wave::Square: return cycle < 0.5 ? 0.6 : -0.6;
    case Wave::Saw: return 2 * cycle - 1;
  }
  return 0;
}

}  // namespace

// A zero seed becomes 1, since the xorshift in nextRandom() would stay at zero for good.
Track::Track(double seconds, uint32_t seed)
    : samples_(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f),
      random_(seed ? seed : 1) {}

// The three stages multiply. With attack 0.002, decay 0.03, release 0.02 and length 0.08, the
// level is about 0.37 at 0.032 s; at 0.07 s the release halves whatever the decay has left.
double Track::envelopeAt(const Envelope& envelope, double t, double length) const {
  double level = envelope.attack > 0 ? std::min(1.0, t / envelope.attack) : 1.0;
  if (envelope.decay > 0 && t > envelope.attack) level *= std::exp(-(t - envelope.attack) / envelope.decay);
  const double left = length - t;
  if (envelope.release > 0 && left < envelope.release) level *= std::max(0.0, left / envelope.release);
  return level;
}

float Track::nextRandom() {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  return static_cast<float>(random_ / 2147483648.0 - 1.0);
}

void Track::tone(double start, double length, double frequency, double amplitude, Wave wave,
                 Envelope envelope) {
  glide(start, length, frequency, frequency, amplitude, wave, envelope);
}

void Track::glide(double start, double length, double from, double to, double amplitude, Wave wave,
                  Envelope envelope) {
  const long first = std::lround(start * kSampleRate);
  const long count = std::lround(length * kSampleRate);
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    const long at = first + i;
    if (at < 0 || at >= static_cast<long>(samples_.size())) continue;
    const double t = static_cast<double>(i) / kSampleRate;
    const double frequency = from + (to - from) * (static_cast<double>(i) / count);
    // Phase is summed step by step so that a changing frequency bends the wave without jumps.
    phase += frequency / kSampleRate;
    samples_[at] += static_cast<float>(amplitude * envelopeAt(envelope, t, length) * waveAt(wave, phase));
  }
}

void Track::noise(double start, double length, double amplitude, double brightness,
                  Envelope envelope) {
  const long first = std::lround(start * kSampleRate);
  const long count = std::lround(length * kSampleRate);
  double smoothed = 0;
  // Dull noise loses loudness in the filter; this keeps amplitudes comparable.
  const double gain = 1.0 / std::sqrt(std::max(brightness, 0.01));
  for (long i = 0; i < count; ++i) {
    // Runs before the range check, so clipped samples still advance the filter and the random
    // sequence.
    smoothed += brightness * (nextRandom() - smoothed);
    const long at = first + i;
    if (at < 0 || at >= static_cast<long>(samples_.size())) continue;
    const double t = static_cast<double>(i) / kSampleRate;
    samples_[at] += static_cast<float>(amplitude * gain * envelopeAt(envelope, t, length) * smoothed);
  }
}

void Track::mixIn(double start, const std::vector<float>& other, double amplitude) {
  const long first = std::lround(start * kSampleRate);
  for (size_t i = 0; i < other.size(); ++i) {
    const long at = first + static_cast<long>(i);
    if (at >= 0 && at < static_cast<long>(samples_.size())) samples_[at] += static_cast<float>(amplitude * other[i]);
  }
}

void Track::normalise(double peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  // A silent or empty track is left alone, which avoids dividing by zero.
  if (loudest <= 0) return;
  const float factor = static_cast<float>(peak / loudest);
  for (float& s : samples_) s *= factor;
}

}  // namespace soundgen
