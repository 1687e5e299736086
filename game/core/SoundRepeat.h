#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "game/core/SoundLoad.h"

namespace game {

// A long sound kept going by playing it again from a restart point at each
// of its ends, at the volume rule of that moment (mvolume, 0 in the
// background). Members: the music (150 ms), shampoo and comb (0), the dye
// (0), and the steam (1000 ms, once: at its second end it stops and is freed).
// A sound that ends at most a frame after it starts (it cannot play, there
// is no audio device, or it is shorter than its restart point) is not
// started again, so it cannot loop in place: its end comes at the next turn
// of the clock, which a start at each turn would keep busy for good.
class SoundRepeat {
 public:
  static constexpr int kForever = std::numeric_limits<int>::max();

  explicit SoundRepeat(double restartMs, int restarts = kForever)
      : restartMs_(restartMs), restarts_(restarts) {}
  SoundRepeat(const SoundRepeat&) = delete;
  SoundRepeat& operator=(const SoundRepeat&) = delete;
  ~SoundRepeat() { stop(); }

  // Starts the sound (stopping one already going).
  void start(const std::string& soundName);
  // Stops the channel, drops the restart handler and frees the sound.
  void stop();
  // Sets the channel's volume to the volume rule now.
  void applyVolumeRule();

  // The sound going now, or null.
  const SoundLoadPtr& sound() const { return sound_; }

 private:
  void restart();

  double restartMs_;
  int restarts_;
  int64_t startedAt_ = 0;  // platform time of the latest start, in ticks
  int restartsDone_ = 0;
  SoundLoadPtr sound_;
};

}  // namespace game
