#include "tools/artgen/Folders.h"
#include "tools/artgen/Sketch.h"

namespace artgen {

void addTravelArt(Catalog& catalog) {
  const Colour teal = Colour::hex(0x26A69A);
  AtlasEntry& bar = catalog.atlas("assetTravel/travelAsset.png");
  bar.frame("bottomBar", 768, 279, sketch("bottomBar", teal));
  bar.frame("arrow0", 56, 80, sketch("<", teal));
  bar.frame("arrow1", 56, 80, sketch(">", teal));
  for (int i = 0; i < 10; ++i) bar.frame("allP" + std::to_string(i), 200, 220, sketch(std::to_string(i + 1), teal));

  for (int k = 1; k <= 2; ++k) {
    const std::string cha = "cha" + std::to_string(k);
    AtlasEntry& figure = catalog.atlas("assetTravel/" + cha + "Travel.png");
    figure.frame("body", 720, 1000, sketch("body", teal));
    figure.frame("hand", k == 1 ? 440 : 300, k == 1 ? 360 : 300, sketch("hand", teal));
    figure.frame("hand2", k == 1 ? 440 : 320, k == 1 ? 360 : 300, sketch("hand2", teal));
    for (int i = 1; i <= 10; ++i) {
      const std::string n = std::to_string(i);
      catalog.picture("assetTravel/" + cha + "shirt" + n + ".png", k == 1 ? 640 : 744, k == 1 ? 735 : 722,
                      sketch("shirt" + n, teal));
      catalog.picture("assetTravel/" + cha + "earring" + n + ".png", 512, 200, sketch("earring" + n, teal));
    }
  }
  for (int i = 1; i <= 10; ++i) {
    catalog.picture("assetTravel/travel" + std::to_string(i) + ".png", 768, 1366,
                    sketch("travel " + std::to_string(i), teal));
  }
}

}  // namespace artgen
