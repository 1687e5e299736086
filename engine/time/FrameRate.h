#pragma once
#include <cstdint>

namespace engine {

// The display's frame rate: every "per frame" step of the game is one of these.
inline constexpr int kFramesPerSecond = 60;
// Time is counted in ticks of 1/60000 s, so a frame and a millisecond are both whole ticks.
inline constexpr int64_t kTicksPerSecond = 60000;
inline constexpr int64_t kTicksPerFrame = kTicksPerSecond / kFramesPerSecond;
inline constexpr int64_t kTicksPerMs = kTicksPerSecond / 1000;

}  // namespace engine
