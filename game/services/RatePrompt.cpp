#include "game/services/RatePrompt.h"

#include "engine/core/Log.h"

namespace game {

RatePrompt::RatePrompt() { engine::logLine("rate prompt: not supported here"); }

void RatePrompt::showRatingDialog() { engine::logLine("rate prompt: not supported here; no rating dialog to show"); }

RatePrompt& ratePrompt() {
  static RatePrompt wrapper;
  return wrapper;
}

}  // namespace game
