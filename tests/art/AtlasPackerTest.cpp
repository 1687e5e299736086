// The packer trims frames, shares one rectangle between equal frames and
// writes descriptions from which the engine's atlas gets every frame back at
// its untrimmed size and place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/bitmap/PngFile.h"
#include "engine/render/TextureAtlas.h"
#include "tools/atlas/AtlasPacker.h"
#include "tools/atlas/FrameFolder.h"

namespace {

// A frame of w x h with an opaque box of colour at (x, y, bw, bh).
engine::Bitmap frameWithBox(int w, int h, int x, int y, int bw, int bh, uint32_t argb) {
  // Only the box is written below; the margins stay as the constructor leaves them, and the
  // trimming tests rely on the packer treating them as empty.
  engine::Bitmap frame(w, h);
  for (int yy = y; yy < y + bh; ++yy) {
    for (int xx = x; xx < x + bw; ++xx) {
      uint8_t* p = frame.pixel(xx, yy);
      // Bitmap bytes run red, green, blue, alpha, while `argb` holds alpha in its top byte:
      // 0xFF3366CC is stored as 33, 66, CC, FF.
      p[0] = (argb >> 16) & 0xFF;
      p[1] = (argb >> 8) & 0xFF;
      p[2] = argb & 0xFF;
      p[3] = argb >> 24;
    }
  }
  return frame;
}

// Sends the packing result through its XML text and back, so the tests see what the engine would
// read. The texture has the sheet's size but none of its pixels; pixel checks must go to
// `packed.sheet`.
engine::TextureAtlas atlasOf(const atlas::PackedAtlas& packed) {
  pugi::xml_document xml;
  EXPECT_TRUE(xml.load_string(atlas::atlasDescriptionXml(packed, "test.png").c_str()));
  return engine::TextureAtlas(engine::Texture::empty(packed.sheet.width(), packed.sheet.height()), xml);
}

}  // namespace

TEST(AtlasPacker, TrimsMarginsAndKeepsEachFrameItsSizeAndPlace) {
  const auto packed = atlas::packAtlas({{"star", frameWithBox(150, 150, 40, 30, 20, 10, 0xFFFF0000)},
                                        {"full", frameWithBox(64, 32, 0, 0, 64, 32, 0xFF00FF00)}});
  ASSERT_TRUE(packed);
  const auto atlas = atlasOf(*packed);
  const auto star = atlas.getTexture("star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->width(), 150);
  EXPECT_EQ(star->height(), 150);
  // The region is the kept 20-pixel box, while the frame offset is the untrimmed corner seen from
  // that box: a box starting at x 40 gives -40.
  EXPECT_EQ(star->region().width, 20);
  EXPECT_EQ(star->frame()->x, -40);
  EXPECT_EQ(star->frame()->y, -30);
  // The kept box holds the drawn pixels.
  const uint8_t* corner = packed->sheet.pixel(static_cast<int>(star->region().x), static_cast<int>(star->region().y));
  EXPECT_EQ(corner[0], 0xFF);
  EXPECT_EQ(corner[3], 0xFF);
  // An untrimmed frame carries no frame box.
  EXPECT_FALSE(atlas.getTexture("full")->frame());
}

TEST(AtlasPacker, EqualFramesShareOneRectangleAndEmptyFramesStillResolve) {
  std::vector<atlas::NamedFrame> frames;
  // Each kept box is 90 x 60, or 5400 pixels. Forty separate copies would need 216000, far over
  // the 16384 allowed below, so the area check fails unless they share.
  for (int i = 0; i < 40; ++i) frames.push_back({"eye" + std::to_string(100 + i), frameWithBox(120, 130, 10, 20, 90, 60, 0xFF3366CC)});
  frames.push_back({"bare", engine::Bitmap(150, 120)});
  const auto packed = atlas::packAtlas(frames);
  ASSERT_TRUE(packed);
  for (const auto& sub : packed->subTextures) {
    if (sub.name == "bare") continue;
    EXPECT_EQ(sub.x, packed->subTextures[0].x);
    EXPECT_EQ(sub.y, packed->subTextures[0].y);
  }
  EXPECT_LE(packed->sheet.width() * packed->sheet.height(), 128 * 128);
  const auto bare = atlasOf(*packed).getTexture("bare");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->width(), 150);
  EXPECT_EQ(bare->height(), 120);
}

TEST(AtlasPacker, FramesThatCannotFitOneSheetGiveNothing) {
  std::vector<atlas::NamedFrame> frames;
  // The blue byte differs per pad (0, 40, 80, 120, 160), which keeps the packer from merging them
  // as equal frames.
  for (int i = 0; i < 5; ++i) frames.push_back({"pad" + std::to_string(i), frameWithBox(1000, 1000, 0, 0, 1000, 1000, 0xFF000000 | (i * 40))});
  EXPECT_FALSE(atlas::packAtlas(frames));
  // Dropping one pad must make the rest fit, which pins the limit between four and five such
  // frames.
  frames.resize(4);
  const auto packed = atlas::packAtlas(frames);
  ASSERT_TRUE(packed);
  EXPECT_LE(packed->sheet.width(), atlas::kMaxAtlasSide);
  EXPECT_LE(packed->sheet.height(), atlas::kMaxAtlasSide);
}

TEST(AtlasPacker, ReadsAFolderOfFramePicturesInNameOrder) {
  const std::filesystem::path folder = std::filesystem::path(TEST_OUTPUT_DIR) / "atlas-frames";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Written out of name order, so that creation order cannot pass for sorting.
  for (const char* name : {"b", "a", "c"}) {
    ASSERT_TRUE(engine::writePngFile((folder / (std::string(name) + ".png")).string(), frameWithBox(8, 8, 1, 1, 4, 4, 0xFFFFFFFF)));
  }
  const auto frames = atlas::loadFrameFolder(folder.string());
  ASSERT_TRUE(frames);
  ASSERT_EQ(frames->size(), 3u);
  EXPECT_EQ((*frames)[0].name, "a");
  EXPECT_EQ((*frames)[2].name, "c");
  std::filesystem::remove(folder / "b.png");
  // One unreadable picture has to fail the whole folder rather than be skipped. The temporary
  // stream closes at the end of this statement, so the text is on disk before the load.
  std::ofstream(folder / "b.png") << "not a picture";
  EXPECT_FALSE(atlas::loadFrameFolder(folder.string()));
}
