#include "tools/artgen/Character.h"
#include "tools/artgen/Folders.h"
#include "tools/artgen/Palettes.h"
#include "tools/artgen/Sketch.h"

namespace artgen {

void addMakeupArt(Catalog& catalog) {
  const Colour rose = Colour::hex(0xEC407A);
  catalog.picture("assetMakeup/makeupBG.png", 768, 1366, sketch("makeupBG", rose));
  AtlasEntry& page = catalog.atlas("assetMakeup/makeupAsset.png");
  page.frame("tivanaCute", 350, 440, [](Canvas& c) {
    enterCloseUp(c, {215.45, 296.1});
    drawHead(c, Who::Tivana);
  });
  page.frame("zuliCute", 350, 440, [](Canvas& c) {
    enterCloseUp(c, {206.65, 301});
    drawHead(c, Who::Zuli);
  });
  page.frame("makeupShirt1", 748, 560, [](Canvas& c) {
    enterCloseUp(c, {10.15, 640});
    drawSalonTop(c, Who::Tivana);
  });
  page.frame("makeupShirt2", 748, 560, [](Canvas& c) {
    enterCloseUp(c, {10.15, 640});
    drawSalonTop(c, Who::Zuli);
  });
  page.frame("makeupBar", 768, 130, sketch("bar", rose));
  page.frame("makeupMinorBar", 768, 220, sketch("minor bar", rose));
  for (const char* name : {"butLeft1", "butLeft2", "butRight1", "butRight2"}) page.frame(name, 84, 112, sketch(name, rose));
  for (int n = 1; n <= 14; ++n) page.frame("makeupTool" + std::to_string(n), 116, 112, sketch(std::to_string(n), rose));
  page.frame("selectit", 70, 70, sketch("", rose));

  AtlasEntry& at = catalog.atlas("assetMakeup/atTool.png");
  at.frame("atLash1", 150, 150, sketch("lash", rose));
  at.frame("atLash2", 150, 150, sketch("lash", rose));
  at.frame("atES1", 120, 120, sketch("es", rose));
  at.frame("atES2", 120, 120, sketch("es", rose));
  at.frame("atCheek1", 150, 150, sketch("cheek", rose));
  at.frame("atCheek2", 150, 150, sketch("cheek", rose));
  at.frame("atClear", 140, 140, sketch("clear", rose));
  for (int n = 1; n <= 3; ++n) {
    at.button("mbMakeup" + std::to_string(n), 110, 110, [rose, n](Canvas& c, bool) { sketch(std::to_string(n), rose)(c); });
  }

  struct Strip {
    const char* path;
    const char* stem;
    int width;
    int height;
  };
  for (const Strip& strip : {Strip{"assetMakeup/tivanaToolEye.png", "tivanaEyeTool", 100, 90},
                             Strip{"assetMakeup/zuliToolEye.png", "zuliEyeTool", 100, 90},
                             Strip{"assetMakeup/tivanaToolES.png", "tivanaESTool", 110, 90},
                             Strip{"assetMakeup/tivanaToolCheek.png", "tivanaCheekTool", 158, 180},
                             Strip{"assetMakeup/tivanaToolLip.png", "tivanaLipTool", 109, 160}}) {
    AtlasEntry& atlas = catalog.atlas(strip.path);
    for (int n = 0; n < 20; ++n) atlas.frame(strip.stem + twoDigits(n), strip.width, strip.height, sketch(twoDigits(n), rose));
  }
}

}  // namespace artgen
