/*
 * Runs the hair page's sounds from play and stop requests: a repeated request for shampoo, brush
 * or dryer leaves the running sound alone, while a new shower sound replaces the old one.
 */
#include "game/pages/hair/HairSounds.h"

namespace game::hair {

void HairSounds::free(SoundLoadPtr& sound) {
  if (!sound) return;
  sound->stop();
  sound->dispose();
  sound.reset();
}

void HairSounds::setShampoo(bool play) {
  if (!play) return shampoo_.stop();
  if (!shampoo_.sound()) shampoo_.start("shampoo");
}

void HairSounds::setBrush(bool play) {
  if (!play) return comb_.stop();
  if (!comb_.sound()) comb_.start("comb");
}

void HairSounds::playDire(const std::string& request) {
  // The tag also matches once an opening sound has moved on to closing by itself, so a "dclose"
  // request then does not restart it.
  if (dire_ && dire_->name() == request) return;
  free(dire_);
  startDire(request);
}

void HairSounds::startDire(const std::string& request) {
  const bool opening = request == "dopen";
  dire_ = SoundLoad::play(opening ? "direOpen" : "direClose", [this, opening] {
    free(dire_);
    if (opening) startDire("dclose");
  });
  dire_->setName(request);
}

void HairSounds::setWash(const std::string& soundName) {
  free(wash_);
  wash_ = SoundLoad::play(soundName, [this] { free(wash_); });
}

void HairSounds::playSteam() { steam_.start("coverhair"); }

void HairSounds::stopAll() {
  steam_.stop();
  comb_.stop();
  free(wash_);
  shampoo_.stop();
  free(dire_);
}

}  // namespace game::hair
