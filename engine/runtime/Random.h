#pragma once
#include <cstdint>
#include <random>

namespace engine {

// A source of random numbers in [0, 1). Seeded, it gives the same row every run.
class RandomSource {
 public:
  // Seeded from the system's entropy.
  RandomSource();
  explicit RandomSource(uint64_t seed) : engine_(seed) {}

  double next();
  void seed(uint64_t seed) { engine_.seed(seed); }

 private:
  std::mt19937_64 engine_;
};

// The game's random source; tests seed it for a fixed row.
RandomSource& randomSource();
// The next number of randomSource(), in [0, 1).
double nextRandom();

}  // namespace engine
