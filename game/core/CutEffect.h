#pragma once
#include "game/core/TouchEffect.h"

namespace game {

// The hair cut stage's trail of particles, from the built-in "particle"
// configuration. It emits until stopped; the cut stage moves its emitter with
// the finger and takes it away itself, and then it does not remove itself
// again. Otherwise it goes like a TouchEffect once its last particle has died.
class CutEffect : public TouchEffect {
 public:
  CutEffect() : TouchEffect("particle") {}
};

using CutEffectPtr = std::shared_ptr<CutEffect>;

}  // namespace game
