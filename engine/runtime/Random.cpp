#include "engine/runtime/Random.h"

namespace engine {

RandomSource::RandomSource() : engine_(std::random_device{}()) {}

double RandomSource::next() {
  // The top 53 bits make a double of [0, 1) in which every value is equally likely.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

RandomSource& randomSource() {
  static RandomSource source;
  return source;
}

double nextRandom() { return randomSource().next(); }

}  // namespace engine
