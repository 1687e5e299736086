#pragma once
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "game/pages/look/LookRenderer.h"

namespace game::hair {

// Every picture the hair page holds. free() releases each once and clears
// its reference, so a page taken down at any moment frees nothing twice.
struct HairTextures {
  engine::TexturePtr backdrop;        // hairBG
  engine::TextureAtlasPtr wetDry;     // wet and brushed hair, long or short
  engine::TextureAtlasPtr tools;      // the wash tools, then the cut stage's
  engine::TextureAtlasPtr hair;       // bodies, tool buttons, markers, front
  engine::TextureAtlasPtr arrowGuide, smallGuide;
  FaceTextures face;
  game::HairTextures stored;          // the stored hair: a named style's picture or the cut's two atlases
  engine::TextureAtlasPtr fashion, bigHair1, bigHair2;  // the cut stage's

  // The stored hair's pictures only (the shower and the cut stage let them go early).
  void freeStored();
  // The wash stage's atlases only (at the hand-over to the cut stage).
  void freeWash();
  void free();
};

}  // namespace game::hair
