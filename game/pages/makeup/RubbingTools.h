#pragma once
#include "engine/display/Touch.h"

namespace game {
class Makeup;
}

namespace game::makeup {

// The makeup tools that rub a colour on: eyeshadow on a lid, blush on a
// cheek, lipstick on the lips. A colour is tapped in the bar first; then
// 35 moves inside one target during one touch put it on that target, with
// a sparkle and a sound, and the game is saved. The moves are counted, not
// the distance, and a count lives only as long as its touch.
class RubbingTools {
 public:
  explicit RubbingTools(Makeup& page) : page_(page) {}
  RubbingTools(const RubbingTools&) = delete;
  RubbingTools& operator=(const RubbingTools&) = delete;

  // Eyeshadow, cheeks or lips come in: their applicators (the lipstick's
  // comes with the chosen colour), fresh counts and the page handler.
  void comeIn(int tool);

 private:
  // Eyeshadow and blush: either side's target.
  void rubSides(const engine::Touch& touch, int type);
  void getLip(const engine::Touch& touch);
  void resetCount();

  Makeup& page_;
  int countplayL_ = 0, countplayR_ = 0;
};

}  // namespace game::makeup
