#pragma once
#include <string>

#include "game/core/SoundLoad.h"
#include "game/core/SoundRepeat.h"

namespace game::hair {

// The hair page's long and paired sounds, each either absent or one sound
// going: the looping shampoo and brush, the dryer's open/close pair, the
// shower's sounds and the steam (played twice: once whole, once from 1 s).
class HairSounds {
 public:
  // "playshampoo" starts the loop unless it goes; false ("stopshampoo") stops it.
  void setShampoo(bool play);
  // The same for the brush ("playcomb" / "stopcomb").
  void setBrush(bool play);
  // The dryer: "dopen" plays "direOpen", then "direClose" when it ends;
  // "dclose" plays "direClose", freed when it ends. Asking for the one going
  // changes nothing; asking for the other stops it first.
  void playDire(const std::string& request);
  // A shower sound ("shower1", "shower2") once, stopping one still going.
  void setWash(const std::string& soundName);
  // The steam "coverhair", stopping one still going.
  void playSteam();
  // Stops and frees every sound of the page; their end handling is dropped.
  void stopAll();

  // The dryer sound's tag ("dopen", "dclose", "null" when made silent), "" for none.
  std::string direName() const { return dire_ ? dire_->name() : ""; }

 private:
  static void free(SoundLoadPtr& sound);
  void startDire(const std::string& request);

  SoundRepeat shampoo_{0};
  SoundRepeat comb_{0};
  SoundRepeat steam_{1000, 1};
  SoundLoadPtr dire_;
  SoundLoadPtr wash_;
};

}  // namespace game::hair
