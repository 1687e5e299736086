/*
 * Checks text drawing from glyph shapes to the finished display object, mostly by measuring where
 * pixels of a given opacity or colour lie. Layout, shaping and font tests read a field's own
 * bitmap, while the caption tests draw through a stage and read the captured frame. Bounds have
 * some slack, since glyph edges depend on the font library. The font tests change a registry
 * shared by the whole process, so their fixture must put it back after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/bitmap/PngFile.h"
#include "engine/core/Log.h"
#include "engine/display/Container.h"
#include "engine/render/Texture.h"
#include "engine/text/TextField.h"
#include "engine/text/TextLayout.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Bitmap;
using engine::GlowFilter;
using engine::HAlign;
using engine::TextField;
using engine::TextFormat;
using engine::VAlign;

constexpr uint32_t kCaptionPink = 0xE5588E;
constexpr uint32_t kCaptionGlow = 0xFFF6D9;

TextFormat captionFormat() { return TextFormat{"THSarabunNew", 60, true, kCaptionPink, HAlign::Center, VAlign::Center}; }
GlowFilter captionGlow() { return GlowFilter{kCaptionGlow, 3, 3}; }
TextFormat guideFormat(HAlign align) { return TextFormat{"Verdana", 32, false, 0xFFFFFF, align, VAlign::Center}; }

// The smallest rectangle holding every pixel whose alpha passes `threshold`.
struct Ink {
  // The edges start beyond any picture, so the first accepted pixel sets all four. With no pixels
  // they stay meaningless, so check empty() before using them.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int count = 0;
  bool empty() const { return count == 0; }
  // Both edges are inclusive: ink from column 40 to 49 is 10 wide.
  int width() const { return right - left + 1; }
};

// `accept` gets each pixel as 0xAARRGGBB and decides whether it counts as ink.
template <typename Accept>
Ink inkWhere(const Bitmap& picture, Accept accept) {
  Ink ink;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (!accept(picture.argbAt(x, y))) continue;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      ++ink.count;
    }
  }
  return ink;
}

// The default of 128 keeps pixels at least half opaque and so leaves out faint edge shading. A
// threshold of 1 finds anything drawn at all.
Ink inkOf(const Bitmap& picture, unsigned threshold = 128) {
  return inkWhere(picture, [threshold](uint32_t argb) { return (argb >> 24) >= threshold; });
}

// Compares red, green and blue one by one and ignores alpha, so callers test opacity themselves.
// The casts to int matter: an unsigned difference would wrap round below zero.
bool near(uint32_t argb, uint32_t rgb, int tolerance) {
  for (int shift : {16, 8, 0}) {
    if (std::abs(static_cast<int>((argb >> shift) & 0xFF) - static_cast<int>((rgb >> shift) & 0xFF)) > tolerance) {
      return false;
    }
  }
  return true;
}

// Draws without a harness or a stage; the default box leaves room around one short line.
Bitmap pictureOf(const std::string& text, const TextFormat& format, double width = 600, double height = 120) {
  return TextField(width, height, text, format).picture();
}

// --- Captions drawn on the GPU into pictures a person can open -------------

struct CaptionCase {
  const char* file;
  const char* text;
  double width, height;
  TextFormat format;
  // Empty means the caption has no glow, and the test then checks that nothing lies left of the
  // box.
  std::optional<GlowFilter> glow;
};

class CaptionPictures : public ::testing::TestWithParam<CaptionCase> {};

// The picture laid over an opaque colour, for a person to look at.
Bitmap onBackdrop(const Bitmap& picture, uint32_t rgb) {
  Bitmap out(picture.width(), picture.height(), 0xFF000000 | rgb);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const uint8_t* from = picture.pixel(x, y);
      uint8_t* to = out.pixel(x, y);
      // Blends by the picture's straight alpha. White at alpha 128 over a backdrop value of 80
      // gives (255 * 128 + 80 * 127) / 255 = 167. The backdrop's own alpha byte is left at 255.
      for (int c = 0; c < 3; ++c) to[c] = static_cast<uint8_t>((from[c] * from[3] + to[c] * (255 - from[3])) / 255);
    }
  }
  return out;
}

// Draws the caption at (40, 30) on a stage and returns the capture (written
// out over a dark backdrop, so that white text shows).
Bitmap drawCaption(const CaptionCase& c) {
  testkit::EngineHarness harness(400, 200);
  auto field = std::make_shared<TextField>(c.width, c.height, c.text, c.format);
  field->setGlow(c.glow);
  field->setPosition(40, 30);
  harness.stage().addChild(field);
  harness.frames(1);
  Bitmap shot = harness.capture();
  // Only the written file gets the backdrop. The returned capture keeps its transparency, which
  // the tests need to tell ink from empty stage.
  harness.writePng(onBackdrop(shot, 0x505A64), c.file);
  return shot;
}

TEST_P(CaptionPictures, GlyphsLieInTheBoxInTheirColourWithTheGlowAroundThem) {
  const CaptionCase& c = GetParam();
  const Bitmap shot = drawCaption(c);
  // Takes the solid cores of the glyphs. The glow cannot pass for them: its green is 0xF6 against
  // the caption's 0x58, 158 apart where 40 is allowed.
  const Ink glyphs = inkWhere(shot, [&](uint32_t argb) { return (argb >> 24) > 230 && near(argb, c.format.rgb, 40); });
  ASSERT_GT(glyphs.count, 300) << "too few glyph pixels in " << c.file;
  EXPECT_GE(glyphs.left, 40);
  EXPECT_GE(glyphs.top, 30);
  // The box starts at (40, 30), so a 302 x 83 caption may reach to 342 across and 113 down.
  EXPECT_LE(glyphs.right, 40 + c.width);
  EXPECT_LE(glyphs.bottom, 30 + c.height);
  if (!c.glow) {
    EXPECT_GE(inkOf(shot, 1).left, 40) << "nothing but the glyphs is drawn";
    return;
  }
  // A halo of the glow colour surrounds the ink: just outside its outermost pixels on all four sides.
  const Ink halo = inkWhere(shot, [&](uint32_t argb) { return (argb >> 24) > 60 && near(argb, c.glow->rgb, 24); });
  EXPECT_GT(halo.count, glyphs.count / 4);
  EXPECT_LT(halo.left, glyphs.left);
  EXPECT_GT(halo.right, glyphs.right);
  EXPECT_LT(halo.top, glyphs.top);
  EXPECT_GT(halo.bottom, glyphs.bottom);
  // The halo may not spread further past the glyphs than the filter says it reaches.
  EXPECT_LE(halo.right - glyphs.right, c.glow->reach());
}

// The file's stem becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionPictures,
    ::testing::Values(CaptionCase{"caption_th.png", "ทำผม", 302, 83, captionFormat(), captionGlow()},
                      CaptionCase{"caption_en.png", "Hairdressing", 302, 83, captionFormat(), captionGlow()},
                      CaptionCase{"guide_th.png", "แตะเพื่อล้างผม", 300, 82, guideFormat(HAlign::Left), std::nullopt},
                      CaptionCase{"guide_en.png", "Tap to wash hair", 300, 82, guideFormat(HAlign::Left), std::nullopt}),
    [](const auto& info) { return std::filesystem::path(info.param.file).stem().string(); });

// --- Thai shaping -----------------------------------------------------------

class ThaiMarks : public ::testing::TestWithParam<TextFormat> {};

// "ที่" is the consonant with a vowel and a tone mark stacked above it:
// shaped, it is exactly as wide as the consonant alone, with ink above it.
TEST_P(ThaiMarks, StackOnTheirBaseInsteadOfStandingBesideIt) {
  TextFormat format = GetParam();
  // inkOf() looks at alpha alone, so the colour has no effect on the measurements.
  format.rgb = 0x000000;
  const Ink base = inkOf(pictureOf("ท", format));
  const Ink stacked = inkOf(pictureOf("ที่", format));
  ASSERT_FALSE(base.empty());
  EXPECT_NEAR(stacked.left, base.left, 2);
  EXPECT_NEAR(stacked.right, base.right, 2);
  // The marks must rise clearly above the consonant: by more than 10 pixels at size 60.
  EXPECT_LT(stacked.top, base.top - format.size / 6);
  // The marks add nothing below the consonant, so the bottom edge must match exactly.
  EXPECT_EQ(stacked.bottom, base.bottom);
}

INSTANTIATE_TEST_SUITE_P(Fonts, ThaiMarks,
                         ::testing::Values(captionFormat(), guideFormat(HAlign::Left),
                                           TextFormat{"Verdana", 32, true}),
                         [](const auto& info) {
                           // Font and weight together name the test, so two formats that differ
                           // only in size would clash.
                           return info.param.font + (info.param.bold ? "Bold" : "Regular");
                         });

// The Thai caption against the picture the suite made of it on its first run.
// A glyph that moves, a mark that falls off or a lost glow differs by far more
// than the few pixels of edge shading a new font library release may change.
TEST(CaptionReference, ThaiCaptionStillMatchesItsReferencePicture) {
  // Uses a file name of its own so as not to overwrite the picture written by the caption_th case
  // above.
  const Bitmap shot = drawCaption({"caption_th_reference_check.png", "ทำผม", 302, 83, captionFormat(), captionGlow()});
  const std::string reference = std::string(TEST_SOURCE_DIR) + "/engine/fixtures/media/caption_th.png";
  if (!std::filesystem::exists(reference)) {
    std::filesystem::create_directories(std::filesystem::path(reference).parent_path());
    // The capture is stored with its transparency, not over the backdrop, since alpha is compared
    // below.
    ASSERT_TRUE(engine::writePngFile(reference, shot, 9));
    GTEST_SKIP() << "made the reference picture " << reference << "; commit it";
  }
  const auto expected = engine::readPngFile(reference);
  ASSERT_TRUE(expected);
  ASSERT_EQ(expected->width(), shot.width());
  ASSERT_EQ(expected->height(), shot.height());
  int differing = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      // Alpha is compared apart from the colours because near() ignores it. A pixel counts once,
      // however many of its channels differ.
      const int a = shot.argbAt(x, y) >> 24, b = expected->argbAt(x, y) >> 24;
      if (std::abs(a - b) > 64 || !near(shot.argbAt(x, y), expected->argbAt(x, y), 64)) ++differing;
    }
  }
  // Half a percent of the picture: fewer than 400 pixels of a 400 x 200 capture.
  EXPECT_LT(differing, shot.width() * shot.height() / 200) << differing << " pixels differ";
}

// --- Layout -----------------------------------------------------------------

struct AlignCase {
  HAlign h;
  VAlign v;
};

class Alignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, PutsTheInkWhereTheAlignmentsSay) {
  TextFormat format = guideFormat(GetParam().h);
  format.vAlign = GetParam().v;
  // The expected positions below follow from this 400 x 200 box, whose middle is (200, 100).
  const Ink ink = inkOf(pictureOf("Tap", format, 400, 200));
  ASSERT_FALSE(ink.empty());
  switch (format.hAlign) {
    case HAlign::Left: EXPECT_LT(ink.left, 6); break;
    case HAlign::Center: EXPECT_NEAR((ink.left + ink.right) / 2.0, 200, 6); break;
    case HAlign::Right: EXPECT_GT(ink.right, 400 - 6); break;
  }
  // Vertically the whole line (ascent and descent) is placed, so the ink sits a few pixels in.
  switch (format.vAlign) {
    case VAlign::Top: EXPECT_LT(ink.top, 15); break;
    case VAlign::Center: EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 100, 12); break;
    case VAlign::Bottom: EXPECT_GT(ink.bottom, 200 - 15); break;
  }
}

// Three cases use each horizontal and each vertical setting once, not all nine pairs.
INSTANTIATE_TEST_SUITE_P(Boxes, Alignment,
                         ::testing::Values(AlignCase{HAlign::Left, VAlign::Top}, AlignCase{HAlign::Center, VAlign::Center},
                                           AlignCase{HAlign::Right, VAlign::Bottom}));

TEST(TextLayout, LongTextBreaksAtSpacesToStayInsideTheBox) {
  const std::string text = "Hair extension tool use to extend hair by tap on area";
  // One word gives the ink height of a single line, the unit for judging the wrapped text.
  const Bitmap oneLine = pictureOf("Hair", guideFormat(HAlign::Center), 600, 160);
  const Bitmap wrapped = pictureOf(text, guideFormat(HAlign::Center), 600, 160);
  const Ink line = inkOf(oneLine), block = inkOf(wrapped);
  EXPECT_GT(block.left, 0);
  EXPECT_LT(block.right, 599);
  // The gap between lines adds to the ink, so two lines come to more than twice the height of one.
  EXPECT_GT(block.bottom - block.top, 2 * (line.bottom - line.top)) << "two lines";
  EXPECT_LT(block.bottom - block.top, 4 * (line.bottom - line.top)) << "not three";
}

TEST(TextLayout, LineBreaksStartNewLinesAndEmptyTextDrawsNothing) {
  const Ink two = inkOf(pictureOf("Tap\nTap", guideFormat(HAlign::Left)));
  const Ink one = inkOf(pictureOf("Tap", guideFormat(HAlign::Left)));
  // The same word on both lines keeps the width unchanged; a break that was ignored, or drawn as a
  // glyph, would widen the ink.
  EXPECT_EQ(two.width(), one.width());
  EXPECT_GT(two.bottom - two.top, 2 * (one.bottom - one.top));
  EXPECT_TRUE(inkOf(pictureOf("", guideFormat(HAlign::Left)), 1).empty());
}

// --- The field as a display object -------------------------------------------

TEST(TextFieldObject, MeasuresItsBoxWithOrWithoutAGpuAndWhateverTheText) {
  testkit::EngineHarness harness(768, 1024, testkit::EngineHarness::Drawing::None);
  auto field = std::make_shared<TextField>(302, 83, "a very long text that goes far beyond the box", captionFormat());
  field->setGlow(captionGlow());
  field->setPosition(25, 2);
  harness.stage().addChild(field);
  harness.frames(2);
  EXPECT_DOUBLE_EQ(field->width(), 302);
  EXPECT_DOUBLE_EQ(field->height(), 83);
  // The box covers x from 25 to 327 and y from 2 to 85, so this point lies just inside its far
  // corner. The size comes from the box, not from the overlong text.
  EXPECT_EQ(harness.stage().hitTest(25 + 301, 2 + 82), field.get());
  // With drawing off, even two frames make no texture.
  EXPECT_EQ(field->texture(), nullptr);
}

TEST(TextFieldObject, MakesItsTextureAgainOnlyWhenTextOrStyleChange) {
  testkit::EngineHarness harness(400, 200);
  auto field = std::make_shared<TextField>(302, 83, "Hair dye", captionFormat());
  harness.stage().addChild(field);
  harness.frames(1);
  const engine::TexturePtr first = field->texture();
  ASSERT_NE(first, nullptr);
  // Counted while the field's texture exists, so a replacement must bring the number back to this
  // value.
  const int live = engine::TextureStorage::liveCount();

  // Each setter is given the value the field already has; the glow was never set, so nullopt is no
  // change either.
  field->setText("Hair dye");
  field->setFormat(captionFormat());
  field->setGlow(std::nullopt);
  field->setBoxSize(302, 83);
  harness.frames(5);
  EXPECT_EQ(field->texture(), first) << "nothing changed";

  field->setGlow(captionGlow());
  harness.frames(1);
  EXPECT_NE(field->texture(), first);
  EXPECT_TRUE(first->disposed()) << "the old texture is freed";
  // One texture made and one freed leave the count as it was; a higher number would mean the old
  // storage leaked.
  EXPECT_EQ(engine::TextureStorage::liveCount(), live);

  field->dispose();
  EXPECT_EQ(engine::TextureStorage::liveCount(), live - 1);
  // Disposing twice must be accepted.
  field->dispose();
}

// --- Fonts --------------------------------------------------------------------

std::vector<uint8_t> fileBytes(const std::string& path) {
  // A file that cannot be opened gives an empty vector, not an error.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Points the shared registry at no system fonts for one test, and back.
class NoSystemFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    registry.clear();
    registry.setSystemFontFolder("");
    // The sink holds `this`, so TearDown must remove it before the fixture is destroyed.
    engine::setLogSink([this](const std::string& line) { log.push_back(line); });
  }
  void TearDown() override {
    engine::setLogSink({});
    registry.clear();
    registry.setSystemFontFolder(systemFolder);
  }
  engine::FontRegistry& registry = engine::FontRegistry::shared();
  // Read when the fixture is built, before SetUp blanks the folder. It must stay declared after
  // `registry`, since members are initialised in that order.
  const std::string systemFolder = registry.systemFontFolder();
  std::vector<std::string> log;
};

TEST_F(NoSystemFonts, AFontRegisteredFromMemoryDrawsThaiInItsBox) {
  // The name and the bold flag must match captionFormat(), because with no system fonts there is
  // nothing else to draw with.
  registry.registerBytes("THSarabunNew", true, fileBytes(systemFolder + "/tlwg/Laksaman-Bold.ttf"),
                         engine::kLaksamanSizeFactor);
  const Ink ink = inkOf(pictureOf("ทำผม", captionFormat(), 302, 83));
  EXPECT_GT(ink.count, 300);
  // log.front() is evaluated only if the check fails, when the log has at least one line.
  EXPECT_TRUE(log.empty()) << log.front();
  // Drawn at THSarabunNew's size: the line fits the 83-high caption box.
  EXPECT_GT(ink.top, 0);
  EXPECT_LT(ink.bottom, 82);
}

TEST_F(NoSystemFonts, AMissingOrDamagedFontIsLoggedOnceAndDrawsNothing) {
  registry.registerBytes("Broken", false, {1, 2, 3, 4});
  EXPECT_TRUE(inkOf(pictureOf("Tap", TextFormat{"Broken", 32}), 1).empty());
  EXPECT_TRUE(inkOf(pictureOf("Tap", TextFormat{"Broken", 32}), 1).empty());
  EXPECT_TRUE(inkOf(pictureOf("Tap", TextFormat{"Nowhere", 32}), 1).empty());
  ASSERT_FALSE(log.empty());
  // Counts how often each line occurs, so a message repeated by the second "Broken" picture would
  // fail. How many different lines there are is left open.
  for (const std::string& line : log) EXPECT_EQ(std::count(log.begin(), log.end(), line), 1) << line;
}

TEST_F(NoSystemFonts, AnUnknownNameIsDrawnWithTheDefaultFamily) {
  registry.registerFile(engine::FontRegistry::kDefaultFamily, false, systemFolder + "/dejavu/DejaVuSans.ttf");
  const Ink asked = inkOf(pictureOf("Tap", TextFormat{"Arial", 32}));
  const Ink standIn = inkOf(pictureOf("Tap", TextFormat{"Verdana", 32}));
  // Equal pixel counts show that both names were drawn with the same glyphs.
  EXPECT_EQ(asked.count, standIn.count);
  // The one line names Arial, so the Verdana request was drawn without a message.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log.front().find("Arial"), std::string::npos);
}

}  // namespace
