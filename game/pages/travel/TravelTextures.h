#pragma once
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace game::travel {

// The three pictures that change with the destination.
struct DestinationTextures {
  engine::TexturePtr backdrop, outfit, accessory;
  // Frees each picture once and forgets it.
  void free();
};

// Every picture the travel page holds. The page owns them: free() releases
// each once and clears its reference, so a page taken down twice, or before
// it has loaded everything, frees nothing twice.
struct TravelTextures {
  DestinationTextures destination;
  DestinationTextures incoming;  // loading for a change of destination
  engine::TextureAtlasPtr character, lash, eyeLeft, eyeRight, cheek, eyeshadow, nails, decorations;
  engine::TexturePtr mouth;
  engine::TexturePtr namedStyle;
  engine::TextureAtlasPtr cutHead, cutSide;
  void free();
};

}  // namespace game::travel
