/*
 * Lists by hand what the art pack must hold: atlas descriptions with their frames and clips, plain
 * pictures and sounds. One helper per group of pages appends to a shared vector, and
 * requiredDescriptions runs them in turn. Runs of numbered names are spelled out by numbered,
 * buttons and join, so a changed bound there changes what is demanded of the pack. describedNeed
 * searches the same list by name, so the tests that cut frames also depend on these entries.
 */
#include "tests/art/RequiredArt.h"

#include <ArtPackLocation.h>

#include "game/pages/look/LookNames.h"

namespace arttest {
namespace {

using game::look::twoDigits;

// stem + N for N in first..last, without leading zeros.
std::vector<std::string> numbered(const std::string& stem, int first, int last, bool zeroPadded = false) {
  // Both ends count, so 0 to 8 gives nine names, and a last below first gives none. With
  // zeroPadded set the number goes through twoDigits instead.
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(stem + (zeroPadded ? twoDigits(n) : std::to_string(n)));
  return names;
}

// Up frames and their pressed copies (name + "b").
std::vector<std::string> buttons(const std::vector<std::string>& ups) {
  // Each pressed copy follows its own up frame, as in mbMakeup1, mbMakeup1b, mbMakeup2, so the
  // result is twice as long as the input.
  std::vector<std::string> names;
  for (const std::string& up : ups) {
    names.push_back(up);
    names.push_back(up + "b");
  }
  return names;
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  // Keeps the order of the lists and any duplicates, and lets literal names and numbered runs
  // stand in one expression.
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

std::vector<ClipNeed> clips(const std::vector<std::string>& prefixes, int minFrames) {
  // Leaves exactFrames at 0, so these needs set a lower bound only.
  std::vector<ClipNeed> needs;
  for (const std::string& prefix : prefixes) needs.push_back({prefix, minFrames});
  return needs;
}

void addHubAndEffects(std::vector<DescriptionNeed>& all) {
  // The braces fill DescriptionNeed by position: name, picture, scale, single frames, clips. An
  // empty pair in fourth or fifth place asks for no frames or no clips of that kind.
  all.push_back({"titleAssetXML", "assetMain/titleAsset.png", 1, join({numbered("mbAll0", 0, 8), {"label"}}), {}});
  all.push_back({"travelAssetXML", "assetTravel/travelAsset.png", 1,
                 join({{"bottomBar", "arrow0", "arrow1"}, numbered("allP", 0, 9)}), {}});
  all.push_back({"cameraAssetXML", "assetMain/cameraAsset.png", 1,
                 {"cameraPop", "saveshare", "shareface", "sharefaceb", "savealbum", "savealbumb", "saving", "okbtn",
                  "okbtnb", "complete", "fail"},
                 {}});
  // The effects are asked for as clips only, with at least 8 frames for each star sheet. The
  // prefix ends in a different letter on each sheet, so the entries can't be folded into one.
  all.push_back({"starEffect1XML", "assetMain/starEffect1.png", 1, {}, {{"bigEffectA", 8}}});
  all.push_back({"starEffect2XML", "assetMain/starEffect2.png", 1, {}, {{"bigEffectB", 8}}});
  all.push_back({"starEffect3XML", "assetMain/starEffect3.png", 1, {}, {{"bigEffectC", 8}}});
  all.push_back({"smokeEffectXML", "assetMain/smokeEffect.png", 1, {}, {{"smoke", 15}}});
}

void addTitleOptionsTravel(std::vector<DescriptionNeed>& all) {
  all.push_back({"characterAssetXML", "assetMain/characterAsset.png", 1,
                 {"characterbg", "hand", "hand2", "ear1", "ear2", "frontBar", "fontTivana", "fontZuli", "Option1",
                  "Option2", "moreGame1", "moreGame2", "facebook", "kesto", "tapsel"},
                 {}});
  all.push_back({"optionAssetXML", "assetMain/optionAsset.png", 1,
                 {"bg", "updown", "selectlanguage", "thai", "english", "reset", "back"}, {}});
  all.push_back({"creditsXML", "assetMain/credits.png", 1, {"back", "credits", "rates", "prop", "newbut"}, {}});
  all.push_back({"optionSlideXML", "assetMain/OptionSlide.png", 1, {"bgbar", "drag", "slide"}, {}});
  for (int c = 1; c <= 2; ++c) {
    // The character number has no leading zero here, while addLook writes cha01 and cha02; the two
    // spellings are not interchangeable.
    const std::string cha = "cha" + std::to_string(c);
    all.push_back({cha + "TravelXML", "assetTravel/" + cha + "Travel.png", 1, {"body", "hand", "hand2"}, {}});
  }
}

void addLook(std::vector<DescriptionNeed>& all) {
  for (int c = 1; c <= 2; ++c) {
    const std::string cha = "cha0" + std::to_string(c);
    // Eleven eye sheets for each character, and with the lash, cheek and ES sheets below that
    // makes 14 descriptions each, 28 in all.
    for (int v = 1; v <= 11; ++v) {
      all.push_back({cha + "Eye" + std::to_string(v) + "XML", "assetFace/" + cha + "Eye" + std::to_string(v) + ".png",
                     1, {}, clips({"EyeLAll", "EyeRAll"}, 33)});
    }
    // Eight clips on one sheet, LashL1 to LashL4 and LashR1 to LashR4, each with at least 33
    // frames like the eyes.
    all.push_back({cha + "LashXML", "assetFace/" + cha + "Lash.png", 1, {},
                   clips(join({numbered("LashL", 1, 4), numbered("LashR", 1, 4)}), 33)});
    all.push_back({cha + "CheekXML", "assetFace/" + cha + "Cheek.png", 1,
                   join({numbered("CheekLAll", 0, 10, true), numbered("CheekRAll", 0, 10, true)}), {}});
    all.push_back({cha + "ESXML", "assetFace/" + cha + "ES.png", 1,
                   join({numbered("EyeShadowLAll", 0, 10, true), numbered("EyeShadowRAll", 0, 10, true)}), {}});
  }
}

// The free cut: head pieces and cap in one picture, side pieces in another.
void addCutHair(std::vector<DescriptionNeed>& all, const std::string& headName, const std::string& headPicture,
                const std::string& sideName, const std::string& sidePicture) {
  // The plain hairHead frame is asked for by its full name, apart from the five numbered clips,
  // which need at least 4 frames each.
  std::vector<ClipNeed> head;
  for (int n = 1; n <= 5; ++n) head.push_back({"hairHead" + std::to_string(n) + "no", 4});
  all.push_back({headName, headPicture, 1, {"hairHead"}, head});
  std::vector<ClipNeed> sides;
  for (int n = 1; n <= 6; ++n) {
    // Left and right come in pairs, giving 12 clips of at least 6 frames each.
    sides.push_back({"hairLeft" + std::to_string(n) + "no", 6});
    sides.push_back({"hairRight" + std::to_string(n) + "no", 6});
  }
  all.push_back({sideName, sidePicture, 1, {}, sides});
}

void addHair(std::vector<DescriptionNeed>& all) {
  // The travel figure test looks these two descriptions up by name to build the free cut, so
  // renaming them here makes describedNeed throw there.
  addCutHair(all, "hair00color01AXML", "assetAllHair/hair00color01A.png", "hair00color01BXML",
             "assetAllHair/hair00color01B.png");
  // The tool buttons double through buttons: 4 wash tools give 8 names and 6 cut tools give 12.
  // The arrows and close buttons are written out because their two states end in 1 and 2 instead
  // of a trailing b.
  all.push_back({"hairAssetXML", "assetHair/hairAsset.png", 1,
                 join({{"tivanaCute", "zuliCute", "hairFront", "hairBar"}, buttons(numbered("washHairTool", 1, 4)),
                       buttons(numbered("cutHairTool", 1, 6)),
                       {"fashionBook", "butclose1", "butclose2", "theArrowL1", "theArrowL2", "theArrowR1",
                        "theArrowR2"}}),
                 {{"selectit", 1}}});
  // Two sheets with the same needs, differing only in name and picture. Their scale of 0.8 goes
  // through sizeOnlyAtlas into the texture, and frameBitmap multiplies by it, so a frame 100 units
  // wide is 80 pixels wide in the picture.
  for (const auto& [name, picture] : {std::pair{"hairWetAndDryXML", "assetHair/hairWetAndDry2.png"},
                                      std::pair{"hairWetAndDrySXML", "assetHair/hairWetAndDryS2.png"}}) {
    all.push_back({name, picture, 0.8, {},
                   {{"hairWetA", 1}, {"hairWetB", 1}, {"weeHairL", 3}, {"weeHairR", 3}, {"weeHairU", 4}}});
  }
  // The four bubbles are separate frames, asked for one by one, while the shampoo clip needs at
  // least 50 frames.
  all.push_back({"hairToolAni1XML", "assetHair/hairToolAni1.png", 1,
                 join({{"barBG", "barTween", "barFrame", "dryer", "theComb"}, numbered("theBubble", 1, 4)}),
                 {{"shampooAni", 50}, {"showerAni", 1}, {"blueHairAni", 1}, {"blueBackHairAni", 1}}});
  all.push_back({"hairToolAni2XML", "assetHair/hairToolAni2.png", 1, {"barBG", "barTween", "barFrame"},
                 {{"mcBlank", 1}, {"hairRoll", 1}, {"hairDown", 9}, {"smokeAni", 1}, {"pinkHairAni", 1},
                  {"pinkBackHairAni", 1}}});
  // A third number in a clip fixes its length: fashion must have exactly 24 frames, as many as the
  // named styles in requiredPlainPictures, while number may have 6 or more.
  all.push_back({"hairFashionXML", "assetHair/hairFashion.png", 1, {"guideFashion", "btnHair1", "btnHair2"},
                 {{"fashion", 24, 24}, {"number", 6}}});
  // The same pieces and frame counts as the first cut-hair pair, so a change in addCutHair applies
  // to both sets.
  addCutHair(all, "bigHair1XML", "assetHair/bigHair1.png", "bigHair2XML", "assetHair/bigHair2.png");
  all.push_back({"guideArrowXML", "guide/allarrow.png", 1, {"arrow", "curve", "rotate"}, {}});
  all.push_back({"guideSmallXML", "guide/smallcut.png", 1, {}, clips({"cblue", "cred"}, 1)});
}

void addColour(std::vector<DescriptionNeed>& all) {
  std::vector<ClipNeed> dyes;
  // Seven clips, diy1Ani to diy7Ani, beside seven buttons that come to 14 frames with their
  // pressed copies.
  for (int n = 1; n <= 7; ++n) dyes.push_back({"diy" + std::to_string(n) + "Ani", 1});
  all.push_back({"colorToolXML", "assetColor/colorTool.png", 1, buttons(numbered("colorBtn", 1, 7)), dyes});
  all.push_back({"colorAssetXML", "assetColor/colorAsset.png", 1,
                 {"tivanaCute", "zuliCute", "hairFront", "hairBar", "selectit"}, {}});
}

void addMakeup(std::vector<DescriptionNeed>& all) {
  // The 14 makeup tools are asked for without pressed copies, unlike the mbMakeup buttons of the
  // next entry.
  all.push_back({"makeupAssetXML", "assetMakeup/makeupAsset.png", 1,
                 join({{"tivanaCute", "zuliCute", "makeupShirt1", "makeupShirt2", "makeupBar", "makeupMinorBar",
                        "butLeft1", "butLeft2", "butRight1", "butRight2", "selectit"},
                       numbered("makeupTool", 1, 14)}),
                 {}});
  all.push_back({"makeupAttoolXML", "assetMakeup/atTool.png", 1,
                 join({{"atLash1", "atLash2", "atES1", "atES2", "atCheek1", "atCheek2", "atClear"},
                       buttons(numbered("mbMakeup", 1, 3))}),
                 {}});
  const auto strip = [](const std::string& stem) {
    // The tens digit is part of the stem, so the two runs give twenty names: tivanaEyeTool00 to
    // tivanaEyeTool09, then tivanaEyeTool10 to tivanaEyeTool19.
    return join({numbered(stem + "0", 0, 9), numbered(stem + "1", 0, 9)});
  };
  all.push_back({"cha01ToolEyeXML", "assetMakeup/tivanaToolEye.png", 1, strip("tivanaEyeTool"), {}});
  all.push_back({"cha02ToolEyeXML", "assetMakeup/zuliToolEye.png", 1, strip("zuliEyeTool"), {}});
  all.push_back({"allToolESXML", "assetMakeup/tivanaToolES.png", 1, strip("tivanaESTool"), {}});
  all.push_back({"allToolCheekXML", "assetMakeup/tivanaToolCheek.png", 1, strip("tivanaCheekTool"), {}});
  all.push_back({"allToolLipXML", "assetMakeup/tivanaToolLip.png", 1, strip("tivanaLipTool"), {}});
}

void addNail(std::vector<DescriptionNeed>& all) {
  all.push_back({"nailAssetXML", "assetNail/nailAsset.png", 1,
                 join({{"bg", "tissue", "hand", "nailBar1", "nailBar2", "selectit", "btnL1", "btnL2", "btnR1",
                        "btnR2"},
                       buttons(numbered("nailTool", 1, 7))}),
                 {}});
  all.push_back({"nailPad1XML", "assetNail/nailPad1.png", 1, {}, {{"pad", 4, 4}}});
  all.push_back({"nailPad2XML", "assetNail/nailPad2.png", 1, {}, {{"pad", 2, 2}}});
  all.push_back({"nailPillowXML", "assetNail/nailPillow.png", 1, {}, {{"pillow", 6, 6}}});
  // Numbers 0 to 62 make 63 names, and the thumb clip must have exactly as many frames, so the two
  // counts have to change together.
  all.push_back({"nailAllXML", "assetNail/nailAll.png", 1, numbered("nail", 0, 62, true), {{"nailThumb", 63, 63}}});
  // Rings and bracelets run from 0 to 10, which is the exact 11 of their clips; stickers run from
  // 0 to 9, the exact 10. An extra ring therefore needs both its range and its clip count raised.
  all.push_back({"handDecorateXML", "assetNail/handDecorate.png", 1,
                 join({numbered("ring", 0, 10, true), numbered("bracelet", 0, 10, true), numbered("sticker", 0, 9),
                       numbered("stickB", 0, 9)}),
                 {{"ring", 11, 11}, {"bracelet", 11, 11}, {"sticker", 10, 10}}});
  // The last index on each page, not the count: page 3 holds 10, so it needs nailtoola0 to
  // nailtoola10, 11 frames, and as many of nailtoolb. The strip cards test has its own item counts
  // for pages 3 to 5, which must agree with these.
  const int lastTool[] = {9, 9, 10, 10, 9, 2};
  for (int page = 1; page <= 6; ++page) {
    const std::string n = std::to_string(page);
    all.push_back({"nailTool" + n + "XML", "assetNail/nailTool" + n + ".png", 1,
                   join({numbered("nailtoola", 0, lastTool[page - 1]), numbered("nailtoolb", 0, lastTool[page - 1])}),
                   {}});
  }
}

}  // namespace

// Each name should stay unique across the helpers, because describedNeed returns the first match.
std::vector<DescriptionNeed> requiredDescriptions() {
  std::vector<DescriptionNeed> all;
  addHubAndEffects(all);
  addTitleOptionsTravel(all);
  addLook(all);
  addHair(all);
  addColour(all);
  addMakeup(all);
  addNail(all);
  return all;
}

std::vector<std::string> requiredPlainPictures() {
  std::vector<std::string> paths = {"assetMain/loading.png",     "assetMain/loading2.png", "assetMain/newlogo.png",
                                    "assetMain/credit_bg.png",   "exitapp/exitbg_2.png",   "exitapp/exitresume_2.png",
                                    "exitapp/exitexit_2.png",    "assetHair/hairBG.png",   "assetMakeup/makeupBG.png"};
  // Five pictures for each destination: the travel picture, then a shirt and an earring for both
  // characters.
  for (int n = 1; n <= 10; ++n) {
    const std::string i = std::to_string(n);
    paths.push_back("assetTravel/travel" + i + ".png");
    for (int c = 1; c <= 2; ++c) {
      paths.push_back("assetTravel/cha" + std::to_string(c) + "shirt" + i + ".png");
      paths.push_back("assetTravel/cha" + std::to_string(c) + "earring" + i + ".png");
    }
  }
  for (int c = 1; c <= 2; ++c) {
    for (int v = 1; v <= 11; ++v) paths.push_back("assetFace/cha0" + std::to_string(c) + "Mouth" + std::to_string(v) + ".png");
  }
  // With the 9 fixed paths, 50 for travel and 22 mouths, these 24 styles bring the list to 105.
  for (int style = 1; style <= 24; ++style) paths.push_back("assetAllHair/hair" + twoDigits(style) + "color01.png");
  return paths;
}

std::vector<std::string> requiredSounds() {
  return {"bgmusic",  "travel1",   "travel2",  "tivana",  "zuli",     "press",    "pressmenu", "wrong",
          "star",     "camera",    "shower1",  "shower2", "shampoo",  "comb",     "direOpen",  "direClose",
          "coverhair", "scizzor",  "addhair",  "roll",    "haircolor", "playlash", "playcheek", "clear",
          "colornail", "changepad", "bracelet", "ring",   "sticker"};
}

// The slash is added here, so relative paths are given without a leading one.
std::string packPath(const std::string& relative) { return std::string(TIVANA_ART_PACK_DIR) + "/" + relative; }
std::string dataPath(const std::string& relative) { return std::string(TIVANA_ART_DATA_DIR) + "/" + relative; }

}  // namespace arttest
