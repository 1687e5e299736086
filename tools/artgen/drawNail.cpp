#include "tools/artgen/Folders.h"
#include "tools/artgen/Sketch.h"

namespace artgen {

void addNailArt(Catalog& catalog) {
  const Colour coral = Colour::hex(0xFF7043);
  const auto numbered = sketchClip(coral);
  AtlasEntry& page = catalog.atlas("assetNail/nailAsset.png");
  page.frame("bg", 954, 780, sketch("bg", coral));
  page.frame("tissue", 140, 140, sketch("tissue", coral));
  page.frame("hand", 650, 800, sketch("hand", coral));
  page.frame("nailBar1", 768, 130, sketch("bar", coral));
  page.frame("nailBar2", 700, 272, sketch("bar2", coral));
  page.frame("selectit", 70, 70, sketch("", coral));
  for (int n = 1; n <= 7; ++n) {
    page.button("nailTool" + std::to_string(n), 109, 106, [coral, n](Canvas& c, bool) { sketch(std::to_string(n), coral)(c); });
  }
  page.frame("btnL1", 58, 100, sketch("<", coral));
  page.frame("btnL2", 58, 100, sketch("<", coral));
  page.frame("btnR1", 58, 100, sketch(">", coral));
  page.frame("btnR2", 58, 100, sketch(">", coral));

  catalog.atlas("assetNail/nailPad1.png").clip("pad", 4, 768, 880, numbered);
  catalog.atlas("assetNail/nailPad2.png").clip("pad", 2, 768, 880, numbered);
  catalog.atlas("assetNail/nailPillow.png").clip("pillow", 6, 836, 420, numbered);

  AtlasEntry& nails = catalog.atlas("assetNail/nailAll.png");
  for (int v = 0; v <= 62; ++v) nails.frame("nail" + twoDigits(v), 44, 96, sketch(twoDigits(v), coral));
  nails.clip("nailThumb", 63, 50, 90, numbered);

  AtlasEntry& decor = catalog.atlas("assetNail/handDecorate.png");
  for (int v = 0; v <= 10; ++v) decor.frame("ring" + twoDigits(v), 92, 72, sketch(twoDigits(v), coral));
  for (int v = 0; v <= 10; ++v) decor.frame("bracelet" + twoDigits(v), 180, 110, sketch(twoDigits(v), coral));
  for (int v = 0; v <= 9; ++v) decor.frame("sticker" + std::to_string(v), 44, 96, sketch(std::to_string(v), coral));
  for (int v = 0; v <= 9; ++v) decor.frame("stickB" + std::to_string(v), 80, 80, sketch(std::to_string(v), coral));

  struct ToolPage {
    int count;
    int width;
    int height;
  };
  const ToolPage pages[] = {{10, 101, 140}, {10, 101, 140}, {11, 184, 140}, {11, 119, 115}, {10, 104, 130}, {3, 113, 125}};
  for (int p = 1; p <= 6; ++p) {
    AtlasEntry& tools = catalog.atlas("assetNail/nailTool" + std::to_string(p) + ".png");
    const ToolPage& page = pages[p - 1];
    for (const char* row : {"nailtoola", "nailtoolb"}) {
      for (int n = 0; n < page.count; ++n) tools.frame(row + std::to_string(n), page.width, page.height, sketch(std::to_string(n), coral));
    }
  }
}

}  // namespace artgen
