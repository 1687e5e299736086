/*
 * Releases the atlases first and then the single textures through Face::release, each handed over
 * by address so that the struct's own pointer is the one acted on.
 */
#include "game/pages/makeup/MakeupTextures.h"

#include "game/core/Face.h"

namespace game::makeup {

void MakeupTextures::free() {
  for (engine::TextureAtlasPtr* atlas : {&page, &applicators, &face.cheek, &face.eyeshadow, &face.eyeLeft,
                                         &face.eyeRight, &face.lash, &hair.cutHead, &hair.cutSide, &items, &guide}) {
    Face::release(*atlas);
  }
  for (engine::TexturePtr* texture : {&background, &face.mouth, &hair.namedStyle, &mask, &stripBackground}) {
    Face::release(*texture);
  }
}

}  // namespace game::makeup
