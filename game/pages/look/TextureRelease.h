#pragma once
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace game {

// Frees a picture a page owns, if there is one, and forgets it, so that no
// later teardown frees it again.
void freeAndForget(engine::TexturePtr& texture);
void freeAndForget(engine::TextureAtlasPtr& atlas);

}  // namespace game
