#include "tools/artgen/Folders.h"
#include "tools/artgen/HairPieces.h"
#include "tools/artgen/Sketch.h"

namespace artgen {

void addHairArt(Catalog& catalog) {
  const Colour violet = Colour::hex(0x9575CD);
  const auto numbered = sketchClip(violet);
  const auto pressable = [violet](const std::string& label) {
    return [violet, label](Canvas& c, bool) { sketch(label, violet)(c); };
  };
  catalog.picture("assetHair/hairBG.png", 768, 1366, sketch("hairBG", violet));

  AtlasEntry& page = catalog.atlas("assetHair/hairAsset.png");
  page.frame("tivanaCute", 193, 420, sketch("Tivana", violet));
  page.frame("zuliCute", 193, 420, sketch("Zuli", violet));
  page.frame("hairFront", 768, 490, sketch("hairFront", violet));
  page.frame("hairBar", 768, 130, sketch("hairBar", violet));
  for (int n = 1; n <= 4; ++n) page.button("washHairTool" + std::to_string(n), 142, 115, pressable("wash"));
  for (int n = 1; n <= 6; ++n) {
    page.button("cutHairTool" + std::to_string(n), 128, n == 1 ? 144 : 115, pressable("cut"));
  }
  page.clip("selectit", 2, 70, 70, numbered);
  page.frame("fashionBook", 692, 860, sketch("book", violet));
  page.frame("butclose1", 70, 70, sketch("x", violet));
  page.frame("butclose2", 70, 70, sketch("x", violet));
  for (const char* arrow : {"theArrowL1", "theArrowL2", "theArrowR1", "theArrowR2"}) {
    page.frame(arrow, 66, 90, sketch(arrow, violet));
  }

  for (bool longHair : {true, false}) {
    AtlasEntry& wet = catalog.atlas(longHair ? "assetHair/hairWetAndDry2.png" : "assetHair/hairWetAndDryS2.png");
    wet.clip("hairWetA", 12, 256, longHair ? 378 : 237, numbered);
    wet.clip("hairWetB", 12, 316, longHair ? 378 : 237, numbered);
    wet.clip("weeHairU", 4, 208, 128, numbered);
    wet.clip("weeHairR", 3, 123, longHair ? 305 : 176, numbered);
    wet.clip("weeHairL", 3, 125, longHair ? 285 : 157, numbered);
  }

  AtlasEntry& wash = catalog.atlas("assetHair/hairToolAni1.png");
  AtlasEntry& cut = catalog.atlas("assetHair/hairToolAni2.png");
  for (AtlasEntry* tools : {&wash, &cut}) {
    tools->frame("barBG", 640, 55, sketch("", violet));
    tools->frame("barTween", 620, 48, sketch("", violet));
    tools->frame("barFrame", 656, 84, sketch("", violet));
  }
  for (int n = 1; n <= 4; ++n) wash.frame("theBubble" + std::to_string(n), 80, 80, sketch("o", violet));
  wash.frame("dryer", 200, 180, sketch("dryer", violet));
  wash.frame("theComb", 100, 200, sketch("comb", violet));
  wash.clip("shampooAni", 50, 334, 300, numbered);
  wash.clip("showerAni", 6, 494, 570, numbered);
  wash.clip("blueHairAni", 12, 320, 700, numbered);
  wash.clip("blueBackHairAni", 12, 320, 700, numbered);
  cut.clip("mcBlank", 1, 4, 4, [](Canvas&, int, int) {});
  cut.clip("hairRoll", 8, 80, 64, numbered);
  cut.clip("hairDown", 9, 40, 200, numbered);
  cut.clip("smokeAni", 8, 360, 400, numbered);
  cut.clip("pinkHairAni", 12, 360, 960, numbered);
  cut.clip("pinkBackHairAni", 12, 360, 960, numbered);

  AtlasEntry& book = catalog.atlas("assetHair/hairFashion.png");
  book.frame("guideFashion", 140, 340, sketch("guide", violet));
  book.frame("btnHair1", 210, 320, sketch("1", violet));
  book.frame("btnHair2", 210, 320, sketch("2", violet));
  book.clip("fashion", 24, 209, 280, numbered);
  book.clip("number", 6, 46, 34, numbered);

  addCutHairPieces(catalog.atlas("assetHair/bigHair1.png"), catalog.atlas("assetHair/bigHair2.png"),
                   liveCutCorners());
}

void addGuideArt(Catalog& catalog) {
  const Colour orange = Colour::hex(0xFFA726);
  AtlasEntry& arrows = catalog.atlas("guide/allarrow.png");
  arrows.frame("arrow", 60, 160, sketch("v", orange));
  arrows.frame("curve", 200, 220, sketch("curve", orange));
  arrows.frame("rotate", 110, 110, sketch("rot", orange));
  const auto numbered = sketchClip(orange);
  catalog.atlas("guide/smallcut.png").clip("cblue", 6, 110, 110, numbered).clip("cred", 6, 110, 110, numbered);
}

void addColorArt(Catalog& catalog) {
  const Colour green = Colour::hex(0x66BB6A);
  AtlasEntry& tools = catalog.atlas("assetColor/colorTool.png");
  for (int n = 1; n <= 7; ++n) {
    tools.button("colorBtn" + std::to_string(n), 78, 110, [green, n](Canvas& c, bool) { sketch(std::to_string(n), green)(c); });
  }
  const auto numbered = sketchClip(green);
  for (int n = 1; n <= 7; ++n) tools.clip("diy" + std::to_string(n) + "Ani", 24, 200, 300, numbered);
  AtlasEntry& page = catalog.atlas("assetColor/colorAsset.png");
  page.frame("tivanaCute", 193, 420, sketch("Tivana", green));
  page.frame("zuliCute", 193, 420, sketch("Zuli", green));
  page.frame("hairFront", 768, 490, sketch("hairFront", green));
  page.frame("hairBar", 768, 130, sketch("hairBar", green));
  page.frame("selectit", 70, 70, sketch("", green));
}

}  // namespace artgen
