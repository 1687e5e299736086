#pragma once
#include <string>

#include "engine/render/TextureAtlas.h"

namespace game {

// The frame of that name in a shared atlas, or null when the atlas has not
// loaded (or lacks the frame): the hub's parts then show an empty picture.
inline engine::TexturePtr atlasFrame(const engine::TextureAtlasPtr& atlas, const std::string& name) {
  return atlas ? atlas->getTexture(name) : nullptr;
}

}  // namespace game
