// Frame and file names composed from look values, and the tint row of a colour.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/Asset.h"
#include "game/pages/look/LookNames.h"

using namespace game::look;

TEST(LookNames, FramesFromValues) {
  struct Case {
    std::string composed, expected;
  };
  // Values count from 1 but most frame numbers from 0, so cheek 11 ends in 10 and ring 1 in 00.
  // Nails keep their value as it is. Stickers use a single digit, which is enough for ten of them.
  const Case cases[] = {
      {cheekFrame(Side::Left, 1), "CheekLAll00"},
      {cheekFrame(Side::Left, 10), "CheekLAll09"},
      {cheekFrame(Side::Right, 11), "CheekRAll10"},
      {eyeshadowFrame(Side::Left, 1), "EyeShadowLAll00"},
      {eyeshadowFrame(Side::Right, 11), "EyeShadowRAll10"},
      {eyeClipPrefix(Side::Right), "EyeRAll"},
      {lashClipPrefix(Side::Left, 4), "LashL4"},
      {lashClipPrefix(Side::Right, 1), "LashR1"},
      {nailFrame(0), "nail00"},
      {nailFrame(7), "nail07"},
      {nailFrame(54), "nail54"},
      {*ringFrame(1), "ring00"},
      {*ringFrame(11), "ring10"},
      {*stickerFrame(1), "sticker0"},
      {*stickerFrame(10), "sticker9"},
      {*braceletFrame(1), "bracelet00"},
      {*braceletFrame(11), "bracelet10"},
      {sidePiecePrefix(Side::Left, 6), "hairLeft6no"},
      {sidePiecePrefix(Side::Right, 1), "hairRight1no"},
      {headPiecePrefix(5), "hairHead5no"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.composed, c.expected);
}

// Value 0 means nothing is worn, so there is no name to look up; a nail of value 0 does have a
// frame.
TEST(LookNames, ZeroItemsHaveNoFrame) {
  EXPECT_FALSE(ringFrame(0));
  EXPECT_FALSE(stickerFrame(0));
  EXPECT_FALSE(braceletFrame(0));
}

// An eye's file depends on character and value, whereas lashes, cheeks and eyeshadow have one file
// per character, and nails and decorations one for both.
TEST(LookNames, FilesAndTheirDescriptions) {
  EXPECT_EQ(eyeFile(1, 11), (LookFile{"assetFace/cha01Eye11.png", "cha01Eye11XML"}));
  EXPECT_EQ(lashFile(2), (LookFile{"assetFace/cha02Lash.png", "cha02LashXML"}));
  EXPECT_EQ(cheekFile(1), (LookFile{"assetFace/cha01Cheek.png", "cha01CheekXML"}));
  EXPECT_EQ(eyeshadowFile(2), (LookFile{"assetFace/cha02ES.png", "cha02ESXML"}));
  EXPECT_EQ(mouthFile(2, 3), (LookFile{"assetFace/cha02Mouth3.png", ""}));
  EXPECT_EQ(namedStyleFile("13"), (LookFile{"assetAllHair/hair13color01.png", ""}));
  EXPECT_EQ(cutHairHeadFile(), (LookFile{"assetAllHair/hair00color01A.png", "hair00color01AXML"}));
  EXPECT_EQ(cutHairSideFile(), (LookFile{"assetAllHair/hair00color01B.png", "hair00color01BXML"}));
  EXPECT_EQ(nailFile(), (LookFile{"assetNail/nailAll.png", "nailAllXML"}));
  EXPECT_EQ(decorationFile(), (LookFile{"assetNail/handDecorate.png", "handDecorateXML"}));
}

TEST(LookNames, EveryDescriptionIsBuiltIn) {
  // The list grows to 4 + 2 * (11 + 3) = 32 atlases. Plain pictures such as mouths and named hair
  // styles are left out.
  std::vector<LookFile> atlases{cutHairHeadFile(), cutHairSideFile(), nailFile(), decorationFile()};
  for (int k = 1; k <= 2; ++k) {
    for (int v = 1; v <= 11; ++v) atlases.push_back(eyeFile(k, v));
    atlases.insert(atlases.end(), {lashFile(k), cheekFile(k), eyeshadowFile(k)});
  }
  for (const LookFile& file : atlases) EXPECT_TRUE(game::Asset::has(file.description)) << file.description;
}

TEST(LookNames, TintRowOfTheHairColour) {
  std::vector<std::string> logged;
  // The sink writes to a local list by reference, so it has to be taken out again before the test
  // returns.
  engine::setLogSink([&](const std::string& line) { logged.push_back(line); });
  auto row = [](const std::string& colour) {
    game::CharacterLook look;
    // Only the colour, the second entry, varies here; the style stays at "05".
    look.hair = {"05", colour};
    return hairTintRow(look);
  };
  // The row is the colour's number less one, from 0 for "01" to 6 for "07".
  EXPECT_EQ(row("01"), 0);
  EXPECT_EQ(row("04"), 3);
  EXPECT_EQ(row("07"), 6);
  EXPECT_TRUE(logged.empty());
  // A number past the last row falls back to row 0, and so does text that is not wholly a number.
  EXPECT_EQ(row("08"), 0);
  EXPECT_EQ(row("4x"), 0);
  EXPECT_EQ(row(""), 0);
  engine::setLogSink(nullptr);
  // One line for each of the three colours that fell back, and none for the good ones.
  EXPECT_EQ(logged.size(), 3u);
}
