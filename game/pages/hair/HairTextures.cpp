/*
 * Releases the page's pictures in groups, so that the stored hair and the wash atlases can go
 * before the rest.
 */
#include "game/pages/hair/HairTextures.h"

#include "game/core/Face.h"

namespace game::hair {

void HairTextures::freeStored() {
  Face::release(stored.namedStyle);
  Face::release(stored.cutHead);
  Face::release(stored.cutSide);
}

void HairTextures::freeWash() {
  Face::release(wetDry);
  Face::release(tools);
}

void HairTextures::free() {
  freeWash();
  freeStored();
  Face::release(backdrop);
  Face::release(face.mouth);
  // The list is kept by hand: an atlas added to the struct stays held unless it is named here too.
  for (engine::TextureAtlasPtr* atlas : {&hair, &arrowGuide, &smallGuide, &face.cheek, &face.eyeshadow,
                                         &face.eyeLeft, &face.eyeRight, &face.lash, &fashion, &bigHair1, &bigHair2}) {
    Face::release(*atlas);
  }
}

}  // namespace game::hair
