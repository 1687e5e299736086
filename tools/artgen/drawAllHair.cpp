#include "tools/artgen/Folders.h"
#include "tools/artgen/Sketch.h"

namespace artgen {

void addAllHairArt(Catalog& catalog) {
  const Colour brown = Colour::hex(0x8D5A3A);
  for (int style = 1; style <= 24; ++style) {
    catalog.picture("assetAllHair/hair" + twoDigits(style) + "color01.png", 1000, 1100,
                    sketch("style " + twoDigits(style), brown));
  }
  const auto numbered = sketchClip(brown);
  AtlasEntry& head = catalog.atlas("assetAllHair/hair00color01A.png");
  const int headW[] = {405, 417, 428, 444, 402};
  const int headH[] = {125, 101, 79, 60, 44};
  for (int n = 1; n <= 5; ++n) {
    head.clip("hairHead" + std::to_string(n) + "no", 4, headW[n - 1], headH[n - 1], numbered);
  }
  head.frame("hairHead", 552, 300, sketch("cap", brown));
  AtlasEntry& sides = catalog.atlas("assetAllHair/hair00color01B.png");
  const int leftH[] = {152, 106, 94, 116, 117, 218};
  const int rightH[] = {118, 112, 122, 145, 144, 269};
  for (int n = 1; n <= 6; ++n) {
    sides.clip("hairLeft" + std::to_string(n) + "no", 6, n == 6 ? 200 : 320, leftH[n - 1], numbered);
  }
  for (int n = 1; n <= 6; ++n) {
    sides.clip("hairRight" + std::to_string(n) + "no", 6, n == 6 ? 200 : 320, rightH[n - 1], numbered);
  }
}

}  // namespace artgen
