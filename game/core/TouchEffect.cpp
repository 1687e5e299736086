/*
 * Builds a particle system from a named built-in configuration and a texture made from one shared
 * bitmap, and clears itself away on its complete event: out of the parent, off the clock, then
 * disposed.
 */
#include "game/core/TouchEffect.h"

#include "engine/bitmap/PngFile.h"
#include "engine/core/Log.h"
#include "game/core/Asset.h"

namespace game {
namespace {

// The built-in particle picture, decoded once; a damaged one stands as a
// single white pixel.
const engine::Bitmap& particlePicture() {
  static const engine::Bitmap picture = [] {
    if (auto decoded = engine::decodePng(Asset::particleTexturePng())) return *decoded;
    engine::logLine("TouchEffect: the built-in particle picture does not decode");
    return engine::Bitmap(1, 1, 0xFFFFFFFF);
  }();
  return picture;
}

}  // namespace

TouchEffect::TouchEffect(const std::string& configuration)
    : TouchEffect(configuration, engine::Texture::fromBitmap(particlePicture())) {}

TouchEffect::TouchEffect(const std::string& configuration, engine::TexturePtr picture)
    : ParticleSystem(engine::ParticleConfig::fromXml(Asset::particleConfig(configuration), configuration), picture),
      picture_(picture) {
  addEventListener(engine::events::kComplete, [this](engine::Event&) {
    removeFromParent();
    leaveClock();
    dispose();
  });
}

// Frees the picture as well, so a texture passed to the constructor must belong to this effect
// alone.
void TouchEffect::dispose() {
  ParticleSystem::dispose();
  if (picture_) picture_->dispose();
}

}  // namespace game
