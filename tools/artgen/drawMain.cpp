#include "tools/artgen/Folders.h"
#include "tools/artgen/Sketch.h"

namespace artgen {

void addMainArt(Catalog& catalog) {
  const Colour pink = Colour::hex(0xF06292);
  for (const char* path : {"assetMain/loading.png", "assetMain/loading2.png", "assetMain/credit_bg.png"}) {
    catalog.picture(path, 768, 1366, sketch(path, pink));
  }
  catalog.picture("assetMain/newlogo.png", 512, 300, sketch("logo", pink));

  AtlasEntry& title = catalog.atlas("assetMain/titleAsset.png");
  for (int i = 0; i < 9; ++i) title.frame("mbAll0" + std::to_string(i), 133, 130, sketch(std::to_string(i), pink));
  title.frame("label", 352, 100, sketch("label", pink));

  AtlasEntry& camera = catalog.atlas("assetMain/cameraAsset.png");
  camera.frame("cameraPop", 512, 250, sketch("cameraPop", pink));
  camera.frame("saveshare", 179, 50, sketch("saveshare", pink));
  camera.button("shareface", 257, 58, [pink](Canvas& c, bool) { sketch("share", pink)(c); });
  camera.button("savealbum", 257, 58, [pink](Canvas& c, bool) { sketch("album", pink)(c); });
  camera.frame("saving", 318, 50, sketch("saving", pink));
  camera.button("okbtn", 128, 60, [pink](Canvas& c, bool) { sketch("ok", pink)(c); });
  camera.frame("complete", 355, 50, sketch("complete", pink));
  camera.frame("fail", 336, 80, sketch("fail", pink));

  const auto effect = sketchClip(pink);
  catalog.atlas("assetMain/starEffect1.png").clip("bigEffectA", 8, 150, 150, effect);
  catalog.atlas("assetMain/starEffect2.png").clip("bigEffectB", 8, 150, 150, effect);
  catalog.atlas("assetMain/starEffect3.png").clip("bigEffectC", 8, 322, 100, effect);
  catalog.atlas("assetMain/smokeEffect.png").clip("smoke", 15, 120, 150, effect);

  AtlasEntry& character = catalog.atlas("assetMain/characterAsset.png");
  character.frame("characterbg", 768, 1366, sketch("characterbg", pink));
  character.frame("hand", 330, 330, sketch("hand", pink));
  character.frame("ear1", 40, 70, sketch("e1", pink));
  character.frame("ear2", 40, 70, sketch("e2", pink));
  character.frame("hand2", 300, 260, sketch("hand2", pink));
  character.frame("frontBar", 768, 430, sketch("frontBar", pink));
  character.frame("fontTivana", 263, 65, sketch("Tivana", pink));
  character.frame("fontZuli", 168, 49, sketch("Zuli", pink));
  character.frame("Option1", 250, 90, sketch("Option1", pink));
  character.frame("Option2", 250, 90, sketch("Option2", pink));
  character.frame("moreGame1", 250, 70, sketch("moreGame1", pink));
  character.frame("moreGame2", 250, 70, sketch("moreGame2", pink));
  character.frame("facebook", 120, 110, sketch("f", pink));
  character.frame("kesto", 120, 110, sketch("k", pink));
  character.frame("tapsel", 444, 76, sketch("tapsel", pink));

  AtlasEntry& option = catalog.atlas("assetMain/optionAsset.png");
  option.frame("bg", 768, 1366, sketch("bg", pink));
  option.frame("updown", 768, 120, sketch("updown", pink));
  option.frame("selectlanguage", 198, 110, sketch("language", pink));
  option.frame("thai", 150, 70, sketch("thai", pink));
  option.frame("english", 150, 70, sketch("english", pink));
  option.frame("reset", 351, 80, sketch("reset", pink));
  option.frame("back", 100, 80, sketch("back", pink));

  AtlasEntry& credits = catalog.atlas("assetMain/credits.png");
  credits.frame("back", 100, 80, sketch("back", pink));
  credits.frame("credits", 308, 90, sketch("credits", pink));
  credits.frame("rates", 308, 90, sketch("rates", pink));
  credits.frame("prop", 768, 120, sketch("prop", pink));
  credits.frame("newbut", 380, 42, sketch("newbut", pink));

  AtlasEntry& slide = catalog.atlas("assetMain/OptionSlide.png");
  slide.frame("bgbar", 480, 30, sketch("", pink));
  slide.frame("drag", 60, 60, sketch("", pink));
  slide.frame("slide", 465, 24, sketch("", pink));
}

void addExitArt(Catalog& catalog) {
  const Colour blue = Colour::hex(0x64B5F6);
  catalog.picture("exitapp/exitbg_2.png", 564, 399, sketch("exit?", blue));
  catalog.picture("exitapp/exitresume_2.png", 212, 80, sketch("resume", blue));
  catalog.picture("exitapp/exitexit_2.png", 212, 80, sketch("exit", blue));
}

void addBuiltInArt(Catalog& catalog) {
  catalog.builtInPicture("texture.png", 32, 32, [](Canvas& c) {
    c.circle(16, 16, 15);
    c.fillRadial(Colour::hex(0xFFFFFF), Colour::hex(0xFFFFFF, 0), 16, 16, 15);
  });
}

}  // namespace artgen
