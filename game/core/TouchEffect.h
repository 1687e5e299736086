#pragma once
#include <memory>
#include <string>

#include "engine/particles/ParticleSystem.h"

namespace game {

// A burst of star particles from the built-in "particleStar" configuration
// and particle picture. The caller sets the emitter, lifespan, size and
// scale, puts it on the engine's clock, adds it to the page and starts it
// (the nail page for 0.1 s). When its last particle has died it takes itself
// out of its parent, off the clock, and frees its picture; that happens once,
// even if its owner took it away first. Create with std::make_shared.
class TouchEffect : public engine::ParticleSystem {
 public:
  TouchEffect() : TouchEffect("particleStar") {}

  void dispose() override;

 protected:
  explicit TouchEffect(const std::string& configuration);

 private:
  TouchEffect(const std::string& configuration, engine::TexturePtr picture);
  engine::TexturePtr picture_;
};

using TouchEffectPtr = std::shared_ptr<TouchEffect>;

}  // namespace game
