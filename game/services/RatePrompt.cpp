#include "game/services/RatePrompt.h"

#include "engine/core/Log.h"

namespace game {

RatePrompt::RatePrompt() { engine::logLine("rate prompt: not supported here"); }

void RatePrompt::showRatingDialog() {}

RatePrompt& ratePrompt() {
  static RatePrompt wrapper;
  return wrapper;
}

}  // namespace game
