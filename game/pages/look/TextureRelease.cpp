/*
 * Frees a texture or atlas first and resets the caller's pointer second, since freeing needs it.
 */
#include "game/pages/look/TextureRelease.h"

#include "game/core/Face.h"

namespace game {

void freeAndForget(engine::TexturePtr& texture) {
  Face::delt(texture);
  texture.reset();
}

void freeAndForget(engine::TextureAtlasPtr& atlas) {
  Face::delta(atlas);
  atlas.reset();
}

}  // namespace game
