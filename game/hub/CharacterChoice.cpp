/*
 * Turns touches on the title into a choice of character and then starts the change to the hair
 * page. While armed, one listener on the hub follows the touch: its start decides whether it may
 * choose, its moves resize the name plates and its end chooses. Choosing disarms the listener at
 * once, so no second choice can be made while the voice plays, and the voice's end starts the page
 * change.
 */
#include "game/hub/CharacterChoice.h"

#include <array>

#include "engine/display/Touch.h"
#include "game/core/SharedState.h"
#include "game/hub/Main.h"

namespace game {
namespace {

// Name plates of the choice: big (scale 1.08) and small, before plusbar.
struct PlatePlace {
  engine::Point big, small;
};
// Entry 0 is for character 1, entry 1 for character 2. The big places lie further left and up, to
// offset the growth of the scaled plate.
constexpr std::array<PlatePlace, 2> kPlates = {{{{67.75, 776.95}, {78.25, 779.55}},
                                                {{498.85, 793.35}, {505.55, 795.3}}}};

}  // namespace

void CharacterChoice::arm() {
  // Arming twice must not leave two listeners, or one touch would be handled twice.
  disarm();
  touchSelect_ =
      hub_.addEventListener(engine::events::kTouch, [this](engine::Event& event) { touchSelect(event); });
}

void CharacterChoice::disarm() {
  if (touchSelect_ == 0) return;
  hub_.removeEventListener(engine::events::kTouch, touchSelect_);
  touchSelect_ = 0;
}

void CharacterChoice::cancel() {
  if (voice_) {
    voice_->stop();
    voice_->dispose();
    voice_.reset();
  }
  disarm();
}

bool CharacterChoice::inChoiceBand(double y) const {
  const double ratioY2 = state().ratioY2;
  // Both edges count. With ratioY2 at 50 and a plusbar of 0 the band runs from y 260 to 910.
  return y >= 210 + ratioY2 && y <= 860 + ratioY2 + state().titlePlusbar();
}

void CharacterChoice::touchSelect(engine::Event& event) {
  const engine::Touch& touch = static_cast<engine::TouchEvent&>(event).touch();
  const FacePtr& page = hub_.currentPage();
  // Only touches on the title count: not the exit dialog's, nor a cover's.
  if (hub_.exitDialogShowing() || !page || !touch.target || !touch.target->isDescendantOf(page.get())) return;
  const bool inside = inChoiceBand(touch.globalY);
  // The middle of the 768 wide stage is 384, and a touch exactly there counts as the left half.
  const int half = touch.globalX <= 384 ? 1 : 2;
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      hitbtn_ = inside;
      if (!inside) return;
      SoundLoad::play("press");
      fontbtn(half, true);
      return;
    case engine::TouchPhase::Moved:
      fontbtn(half, inside);
      // The other half is 3 - half: 2 for 1, and 1 for 2. Its plate shrinks back when the touch
      // crosses the middle.
      fontbtn(3 - half, false);
      return;
    case engine::TouchPhase::Ended:
      fontbtn(1, false);
      fontbtn(2, false);
      // Both the start and the end must lie in the band; the half is the one the touch ends on.
      if (hitbtn_ && inside) choose(half);
      return;
  }
}

void CharacterChoice::choose(int character) {
  disarm();
  state().selChar = character;
  // Her hair page's pictures decode while her name is called and the cover fades in.
  hub_.coverFor(kHair);
  voice_ = SoundLoad::play(character == 1 ? "tivana" : "zuli", [this] { soundEnd(); });
}

void CharacterChoice::fontbtn(int character, bool big) {
  const FacePtr& page = hub_.currentPage();
  const auto plate = page ? page->member(character == 1 ? "imgFontTivana" : "imgFontZuli") : nullptr;
  if (!plate) return;
  // Only 1 and 2 are valid here; touchSelect() passes no other value.
  const PlatePlace& place = kPlates[character - 1];
  const engine::Point at = big ? place.big : place.small;
  plate->setScale(big ? 1.08 : 1);
  plate->setPosition(at.x, at.y + state().titlePlusbar());
}

void CharacterChoice::soundEnd() {
  voice_->dispose();
  // Emptied before the page change, so that a later cancel() has no finished voice to stop.
  voice_.reset();
  hub_.changeUnderCover(kHair);
}

}  // namespace game
