/*
 * Swings the button's scale between 1 and 1.1 from a frame listener, keeping just the direction
 * and a stop request from one frame to the next.
 */
#include "game/hub/MenuPulse.h"

#include <cmath>

namespace game {
namespace {
// The scale counts in whole hundredths, so ten steps always reach 1.1 and 1.
constexpr int kTopStep = 10;
constexpr double kStep = 0.01;
}  // namespace

void MenuPulse::play(const engine::DisplayObjectPtr& button) {
  button_ = button;
  stopRequested_ = false;
  if (!frame_) frame_ = hub_.addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { step(); });
}

void MenuPulse::halt() {
  if (frame_) hub_.removeEventListener(engine::events::kEnterFrame, frame_);
  frame_ = 0;
}

void MenuPulse::step() {
  const auto button = button_.lock();
  if (!button) return;
  // Rounding recovers the whole step: a scale of 1.03 gives 3. At 10 or 0 the frame turns the
  // direction and leaves the level alone, which makes the hold.
  int level = static_cast<int>(std::lround((button->scaleX() - 1) / kStep));
  if (!shrinking_) {
    if (level < kTopStep) {
      ++level;
    } else {
      shrinking_ = true;
    }
  } else if (level > 0) {
    --level;
  } else {
    shrinking_ = false;
    if (stopRequested_) {
      stopRequested_ = false;
      halt();
    }
  }
  button->setScale(1 + level * kStep);
}

}  // namespace game
