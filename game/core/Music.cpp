/*
 * Starts the music through one SoundRepeat and tags the new sound with its name, which the next
 * request compares.
 */
#include "game/core/Music.h"

namespace game {

void Music::playBG(const std::string& name) {
  if (bgsound() && bgsound()->name() == name) return;
  repeat_.start(name);
  bgsound()->setName(name);
}

void Music::updateBG() { repeat_.applyVolumeRule(); }

void Music::stop() { repeat_.stop(); }

Music& music() {
  static Music shared;
  return shared;
}

}  // namespace game
