// The page caption draws its Thai words with the built-in bold font on a
// machine with no fonts of its own: the font lookup is pointed at an empty
// folder, so only the program's own data can draw them.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/Log.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"
#include "game/core/Asset.h"

namespace {

// The captions of the pages, as the hub shows them in Thai.
const char* const kThaiCaptions[] = {"ตัดแต่งทรงผม", "ย้อมสีผม", "แต่งหน้า", "ทำเล็บ", "ท่องเที่ยว"};

class NoSystemFonts : public testing::Test {
 protected:
  void SetUp() override {
    engine::setLogSink([](const std::string&) {});
    registry().clear();
    previousFolder_ = registry().systemFontFolder();
    registry().setSystemFontFolder("");
  }
  void TearDown() override {
    registry().clear();
    registry().setSystemFontFolder(previousFolder_);
    engine::setLogSink({});
  }
  static engine::FontRegistry& registry() { return engine::FontRegistry::shared(); }

  static long ink(const char* text) {
    engine::TextFormat format;
    format.font = game::Asset::kBoldFontName;
    format.size = 60;
    format.bold = true;
    const engine::AlphaMask mask = engine::drawTextCoverage(text, format, 302, 83);
    return std::accumulate(mask.alpha.begin(), mask.alpha.end(), 0L);
  }

 private:
  std::string previousFolder_;
};

// The code points of a UTF-8 text.
std::vector<uint32_t> codePoints(const std::string& text) {
  std::vector<uint32_t> points;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    uint32_t point = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

}  // namespace

TEST_F(NoSystemFonts, NothingDrawsThaiWithoutTheBuiltInFont) {
  for (const char* caption : kThaiCaptions) EXPECT_EQ(ink(caption), 0) << caption;
}

TEST_F(NoSystemFonts, TheBuiltInFontDrawsEveryThaiCaption) {
  registry().registerBytes(game::Asset::kBoldFontName, true, game::Asset::boldFontData(), engine::kLaksamanSizeFactor);
  TTF_Font* font = registry().font(game::Asset::kBoldFontName, true, 60);
  ASSERT_NE(font, nullptr);
  for (const char* caption : kThaiCaptions) {
    for (uint32_t point : codePoints(caption)) EXPECT_TRUE(TTF_GlyphIsProvided32(font, point)) << caption << " U+" << std::hex << point;
    EXPECT_GT(ink(caption), 255 * 200) << caption;
  }
}
