// The built-in catalogue answers every description the game composes, and the
// atlas the engine builds from each description and its pack picture holds
// every frame and clip the pages ask for.
#include <gtest/gtest.h>

#include <set>

#include "engine/bitmap/PngFile.h"
#include "engine/core/Log.h"
#include "game/core/Asset.h"
#include "game/pages/look/LookNames.h"
#include "tests/art/PackPictures.h"
#include "tests/art/RequiredArt.h"

using arttest::DescriptionNeed;

namespace {

using game::look::twoDigits;

// Collects the lines logged while `run` executes. The sink holds a reference to the local `lines`,
// so it must be replaced before this function returns.
std::vector<std::string> captureLog(const std::function<void()>& run) {
  std::vector<std::string> lines;
  engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  run();
  engine::setLogSink({});
  return lines;
}

}  // namespace

TEST(Catalogue, HoldsTheSeventyFourDescriptionsUnderTheirNames) {
  const auto all = arttest::requiredDescriptions();
  // A set, so a name listed twice counts once and the total below is of distinct names.
  std::set<std::string> names;
  for (const auto& entry : all) {
    names.insert(entry.name);
    EXPECT_TRUE(game::Asset::has(entry.name)) << entry.name;
  }
  EXPECT_EQ(names.size(), 74u);
  // The names pages compose at run time for both characters and every eye value.
  for (int c = 1; c <= 2; ++c) {
    // The eye value is not padded: the names run from cha01Eye1XML to cha02Eye11XML, 22 in all.
    for (int v = 1; v <= 11; ++v) {
      EXPECT_TRUE(game::Asset::has("cha0" + std::to_string(c) + "Eye" + std::to_string(v) + "XML"));
    }
  }
}

TEST(Catalogue, EveryAskedFrameResolvesInTheAtlasOfItsPicture) {
  for (const DescriptionNeed& entry : arttest::requiredDescriptions()) {
    SCOPED_TRACE(entry.name);
    // Only the picture's size is read here; it serves as the bound for the rectangles checked at
    // the end of the loop.
    const auto size = arttest::pngSize(arttest::packPath(entry.picture));
    ASSERT_TRUE(size) << entry.picture;
    const auto atlas = arttest::sizeOnlyAtlas(entry);
    for (const std::string& frame : entry.frames) EXPECT_NE(atlas->getTexture(frame), nullptr) << frame;
    for (const auto& clip : entry.clips) {
      // A clip is whatever the atlas returns for a prefix, so a stray frame sharing the prefix
      // would raise this count. The minimum always applies; the exact count is checked only when
      // it is not zero.
      const size_t count = atlas->getTextures(clip.prefix).size();
      EXPECT_GE(count, static_cast<size_t>(clip.minFrames)) << clip.prefix;
      if (clip.exactFrames) {
        EXPECT_EQ(count, static_cast<size_t>(clip.exactFrames)) << clip.prefix;
      }
    }
    // Every rectangle lies inside the picture it cuts.
    const auto description = game::Asset::description(entry.name);
    for (pugi::xml_node sub : description->child("TextureAtlas").children("SubTexture")) {
      // The sum is the first column past the rectangle, so equality is allowed: x 100 with width
      // 28 just fits a picture 128 wide.
      EXPECT_LE(sub.attribute("x").as_int() + sub.attribute("width").as_int(), size->width) << sub.attribute("name").value();
      EXPECT_LE(sub.attribute("y").as_int() + sub.attribute("height").as_int(), size->height) << sub.attribute("name").value();
    }
  }
}

TEST(Catalogue, PrefixLookupsGiveClipsInFrameOrder) {
  const auto nails = arttest::sizeOnlyAtlas(arttest::describedNeed("nailAllXML"))->getNames("nail");
  // Stops the test before the loop can index past the end. Further names may follow, but nail00 to
  // nail62 must come first, each at the index equal to its number.
  ASSERT_GE(nails.size(), 63u);
  for (int v = 0; v <= 62; ++v) EXPECT_EQ(nails[v], "nail" + twoDigits(v));

  const auto decorations = arttest::sizeOnlyAtlas(arttest::describedNeed("handDecorateXML"));
  const auto rings = decorations->getNames("ring");
  const auto bracelets = decorations->getNames("bracelet");
  const auto stickers = decorations->getNames("sticker");
  ASSERT_EQ(rings.size(), 11u);
  ASSERT_EQ(bracelets.size(), 11u);
  ASSERT_EQ(stickers.size(), 10u);
  // The two-digit padding is what keeps index and number equal: in text order an unpadded "ring10"
  // would come before "ring2".
  for (int v = 0; v <= 10; ++v) {
    EXPECT_EQ(rings[v], "ring" + twoDigits(v));
    EXPECT_EQ(bracelets[v], "bracelet" + twoDigits(v));
  }
  // Stickers end at 9, so a single digit already sorts correctly and their names carry no padding.
  for (int v = 0; v <= 9; ++v) EXPECT_EQ(stickers[v], "sticker" + std::to_string(v));

  // Clip frame names sort in frame order, so frame 24 of an eye clip is its 25th name.
  const auto eye = arttest::sizeOnlyAtlas(arttest::describedNeed("cha01Eye1XML"))->getNames("EyeLAll");
  // Strictly less, so a repeated name fails as well as a misplaced one.
  for (size_t i = 1; i < eye.size(); ++i) EXPECT_LT(eye[i - 1], eye[i]);
}

TEST(Catalogue, EachLookupIsAFreshDocument) {
  auto first = game::Asset::description("titleAssetXML");
  // Empties the first document. If lookups handed out a shared one, the second would have lost its
  // SubTexture entries too.
  first->child("TextureAtlas").remove_children();
  const auto second = game::Asset::description("titleAssetXML");
  EXPECT_FALSE(second->child("TextureAtlas").children("SubTexture").empty());
}

TEST(Catalogue, UnknownNamesLogOneLineAndGiveNothing) {
  std::unique_ptr<pugi::xml_document> document;
  // The described characters are 1 and 2, so this name is composed like a real one but has no
  // entry. The result must be an empty document rather than null, which lets a caller search it
  // and simply find nothing.
  auto lines = captureLog([&] { document = game::Asset::description("cha03Eye1XML"); });
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->first_child().empty());
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_FALSE(game::Asset::has("cha03Eye1XML"));

  std::string config;
  // Configurations are returned as text, so here the answer for an unknown name is an empty
  // string, again with one log line.
  lines = captureLog([&] { config = game::Asset::particleConfig("sparkles"); });
  EXPECT_TRUE(config.empty());
  EXPECT_EQ(lines.size(), 1u);
}

TEST(Catalogue, ParticleConfigurationsAndTheirPictureAreBuiltIn) {
  for (const char* name : {"particleStar", "particle"}) {
    pugi::xml_document config;
    ASSERT_TRUE(config.load_string(game::Asset::particleConfig(name).c_str())) << name;
    const pugi::xml_node root = config.child("particleEmitterConfig");
    // pugixml reads a missing element or attribute as 0, so asking for more than 0 also catches a
    // configuration that lacks the entry.
    EXPECT_GT(root.child("maxParticles").attribute("value").as_int(), 0) << name;
    EXPECT_GT(root.child("particleLifeSpan").attribute("value").as_double(), 0) << name;
  }
  const auto texture = engine::decodePng(game::Asset::particleTexturePng());
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 32);
  EXPECT_GT(texture->pixel(16, 16)[3], 200);  // a bright centre
  EXPECT_EQ(texture->pixel(0, 0)[3], 0);      // that fades out before the corners
}
