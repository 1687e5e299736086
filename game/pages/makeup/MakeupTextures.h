#pragma once
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "game/pages/look/LookRenderer.h"

namespace game::makeup {

// Every picture the makeup page loads or makes; each is freed once, when the page goes.
struct MakeupTextures {
  engine::TextureAtlasPtr page;        // bodies, shirts, bars, arrows, tool buttons, marker
  engine::TextureAtlasPtr applicators; // applicators and clean-up buttons
  engine::TexturePtr background;
  FaceTextures face;                   // cheeks, eyeshadow, both eyes, lashes, mouth
  HairTextures hair;
  engine::TextureAtlasPtr items;       // the current tool's items
  engine::TextureAtlasPtr guide;       // pointer pictures of the guide
  engine::TexturePtr mask;             // transparent, full screen
  engine::TexturePtr stripBackground;  // transparent, under the cheek or lip strip

  void free();
};

}  // namespace game::makeup
