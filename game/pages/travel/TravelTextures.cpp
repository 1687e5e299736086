/*
 * Releases the travel page's pictures field by field; a picture added to either struct must also
 * be added to its free(), or taking the page down will not release it.
 */
#include "game/pages/travel/TravelTextures.h"

#include "game/core/Face.h"

namespace game::travel {

void DestinationTextures::free() {
  Face::release(backdrop);
  Face::release(outfit);
  Face::release(accessory);
}

void TravelTextures::free() {
  destination.free();
  incoming.free();
  for (engine::TextureAtlasPtr* atlas :
       {&character, &lash, &eyeLeft, &eyeRight, &cheek, &eyeshadow, &nails, &decorations, &cutHead, &cutSide}) {
    Face::release(*atlas);
  }
  Face::release(mouth);
  Face::release(namedStyle);
}

}  // namespace game::travel
