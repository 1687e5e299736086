#include "game/pages/travel/TravelTextures.h"

#include "game/pages/look/TextureRelease.h"

namespace game::travel {

void DestinationTextures::free() {
  freeAndForget(backdrop);
  freeAndForget(outfit);
  freeAndForget(accessory);
}

void TravelTextures::free() {
  destination.free();
  incoming.free();
  for (engine::TextureAtlasPtr* atlas :
       {&character, &lash, &eyeLeft, &eyeRight, &cheek, &eyeshadow, &nails, &decorations, &cutHead, &cutSide}) {
    freeAndForget(*atlas);
  }
  freeAndForget(mouth);
  freeAndForget(namedStyle);
}

}  // namespace game::travel
