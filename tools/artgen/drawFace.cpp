#include "tools/artgen/Folders.h"
#include "tools/artgen/Sketch.h"

namespace artgen {

void addFaceArt(Catalog& catalog) {
  const Colour skin = Colour::hex(0xE0A080);
  const auto numbered = sketchClip(skin);
  for (int k = 1; k <= 2; ++k) {
    const std::string cha = "assetFace/cha0" + std::to_string(k);
    const int eyeW = k == 1 ? 124 : 116;
    const int eyeH = k == 1 ? 132 : 124;
    for (int v = 1; v <= 11; ++v) {
      catalog.atlas(cha + "Eye" + std::to_string(v) + ".png")
          .clip("EyeLAll", 33, eyeW, eyeH, numbered)
          .clip("EyeRAll", 33, eyeW, eyeH, numbered);
      catalog.picture(cha + "Mouth" + std::to_string(v) + ".png", 70, 50, sketch("m", skin));
    }
    AtlasEntry& lash = catalog.atlas(cha + "Lash.png");
    for (const char* side : {"L", "R"}) {
      for (int level = 1; level <= 4; ++level) {
        lash.clip(std::string("Lash") + side + std::to_string(level), 33, 190, 120, numbered);
      }
    }
    AtlasEntry& cheek = catalog.atlas(cha + "Cheek.png");
    AtlasEntry& shadow = catalog.atlas(cha + "ES.png");
    for (const char* side : {"L", "R"}) {
      for (int v = 0; v <= 10; ++v) {
        cheek.frame(std::string("Cheek") + side + "All" + twoDigits(v), 150, 120, sketch(twoDigits(v), skin));
        shadow.frame(std::string("EyeShadow") + side + "All" + twoDigits(v), 140, 130,
                     sketch(twoDigits(v), skin));
      }
    }
  }
}

}  // namespace artgen
