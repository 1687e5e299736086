#pragma once
#include <string>

#include "game/core/SoundRepeat.h"

namespace game {

// The one piece of music of the game, looping from 150 ms.
class Music {
 public:
  static constexpr double kRestartMs = 150;

  // Plays the named music. Nothing happens when the music going now was
  // asked for by that name and started at a volume above 0; otherwise the
  // old music stops (one still loading never starts) and this one begins.
  void playBG(const std::string& name);
  // Sets the music's volume to the volume rule now (mvolume, 0 in the background).
  void updateBG();
  // Stops the music and forgets it.
  void stop();

  // The music going now, or null.
  const SoundLoadPtr& bgsound() const { return repeat_.sound(); }

 private:
  SoundRepeat repeat_{kRestartMs};
};

// The game's music.
Music& music();

}  // namespace game
