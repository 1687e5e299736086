#pragma once
// The title's character choice: the hub listens for touches in a band across
// the title, the left half for Tivana and the right half for Zuli. A touch
// that begins in the band says "press" and enlarges the name plate under it
// (the title's members "imgFontTivana" and "imgFontZuli"); one that also ends
// in the band chooses the half it ends on: a new wait cover goes up, her name
// is called, and when the voice ends the hub changes to the hair page.
#include "engine/display/EventDispatcher.h"
#include "game/core/SoundLoad.h"

namespace game {

class Main;

class CharacterChoice {
 public:
  explicit CharacterChoice(Main& hub) : hub_(hub) {}
  CharacterChoice(const CharacterChoice&) = delete;
  CharacterChoice& operator=(const CharacterChoice&) = delete;

  // Starts listening (again) for the choice.
  void arm();
  void disarm();
  // The teardown: a name being called stops, and the choice stops listening.
  void cancel();

 private:
  void touchSelect(engine::Event& event);
  bool inChoiceBand(double y) const;
  void choose(int character);
  void fontbtn(int character, bool big);
  void soundEnd();

  Main& hub_;
  bool hitbtn_ = false;  // the current touch began inside the band
  engine::ListenerId touchSelect_ = 0;
  SoundLoadPtr voice_;
};

}  // namespace game
