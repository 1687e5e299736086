// Atlas frames by exact name and by prefix, in name order ignoring case.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/TestPictures.h"

using namespace engine;

namespace {
// Pads to two digits at least, so 7 gives "nail07". Up to 99 the names then sort as text in the
// same order as their numbers, which the order checks rely on.
std::string numbered(const std::string& prefix, int n) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", n);
  return prefix + digits;
}

// Builds 69 names: 63 numbered "nail" frames, 5 "nailThumb" frames and one in another case. As
// "nail62" comes before "nail00" in the list, a sorted result can't come from the order of
// insertion.
std::vector<std::string> nailFrameNames() {
  std::vector<std::string> names;
  // Deliberately out of order, with frames that share the prefix.
  for (int i = 0; i < 5; ++i) names.push_back(numbered("nailThumb", i));
  for (int i = 62; i >= 0; --i) names.push_back(numbered("nail", i));
  names.push_back("Nail99");  // another case: not a "nail" prefix match
  return names;
}
}  // namespace

// "okbtn" is itself a prefix of "okbtnb", so an exact lookup has to tell them apart. A missing
// name gives a null texture or an empty list.
TEST(Atlas, ExactLookupAndMissingNames) {
  auto atlas = testkit::solidFrameAtlas({"okbtn", "okbtnb"});
  EXPECT_NE(atlas->getTexture("okbtn"), nullptr);
  EXPECT_NE(atlas->getTexture("okbtn"), atlas->getTexture("okbtnb"));
  EXPECT_EQ(atlas->getTexture("OKBTN"), nullptr);
  EXPECT_EQ(atlas->getTexture("nothing"), nullptr);
  EXPECT_TRUE(atlas->getTextures("nothing").empty());
}

TEST(Atlas, PrefixGivesTheNumberedFramesFirstInOrder) {
  auto atlas = testkit::solidFrameAtlas(nailFrameNames());
  const auto names = atlas->getNames("nail");
  ASSERT_EQ(names.size(), 63u + 5u);
  // A digit sorts before a letter, so "nail62" still comes before "nailThumb00" and the numbered
  // frames fill indices 0 to 62.
  for (int i = 0; i < 63; ++i) EXPECT_EQ(names[i], numbered("nail", i));
  EXPECT_EQ(names[63], "nailThumb00");
  EXPECT_EQ(atlas->getTextures("nail").front(), atlas->getTexture("nail00"));
}

TEST(Atlas, OrderIgnoresCase) {
  auto atlas = testkit::solidFrameAtlas({"ringB", "ringa", "ringC", "ringD"});
  // Plain byte order would put "ringa" last, since capitals come before small letters.
  EXPECT_EQ(atlas->getNames("ring"), (std::vector<std::string>{"ringa", "ringB", "ringC", "ringD"}));
}

TEST(Atlas, ScaleFactorDividesPixelUnits) {
  pugi::xml_document doc;
  doc.load_string(R"(<TextureAtlas><SubTexture name="wet" x="8" y="0" width="16" height="8"/></TextureAtlas>)");
  // The scale divides sizes only: 16 / 0.8 = 20 and 8 / 0.8 = 10. Texture coordinates stay a share
  // of the pixels, 8 / 32 = 0.25.
  TextureAtlas atlas(Texture::empty(32, 8, 0.8), doc);
  auto wet = atlas.getTexture("wet");
  EXPECT_DOUBLE_EQ(wet->width(), 20);
  EXPECT_DOUBLE_EQ(wet->height(), 10);
  EXPECT_DOUBLE_EQ(wet->uvRect().x, 0.25);
}

TEST(Atlas, FreeingTheAtlasFreesItsPictureOnceOnly) {
  // Compared with the count at the start, so pictures held elsewhere don't matter.
  const int before = TextureStorage::liveCount();
  {
    auto atlas = testkit::solidFrameAtlas({"a"});
    EXPECT_EQ(TextureStorage::liveCount(), before + 1);
    auto frame = atlas->getTexture("a");
    frame->dispose();  // a frame does not own the picture
    EXPECT_FALSE(frame->disposed());
    atlas->dispose();
    atlas->dispose();
    EXPECT_TRUE(frame->disposed());
    // Both objects are still in scope here, so dispose itself released the picture. The check
    // after the block shows that their destructors don't count it down again.
    EXPECT_EQ(TextureStorage::liveCount(), before);
  }
  EXPECT_EQ(TextureStorage::liveCount(), before);
}
