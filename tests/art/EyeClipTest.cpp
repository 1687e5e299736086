// Every eye clip shows shut eyes at frame 24 and open ones at frame 32, the
// iris showing through where it is open and nothing above the shut lid; the
// lashes change with the eyes, frame for frame.
#include <gtest/gtest.h>

#include "engine/bitmap/PngFile.h"
#include "tests/art/PackPictures.h"
#include "tests/art/RequiredArt.h"

namespace {

constexpr int kShut = 24;
constexpr int kOpen = 32;

struct IrisCentres {
  int leftX, rightX, y;  // in the eye frames of the character
};

IrisCentres irisCentres(int character) { return character == 1 ? IrisCentres{59, 63, 65} : IrisCentres{56, 53, 62}; }

// How many pixels of a 9 x 9 patch around (cx, cy) are opaque.
int opaqueAround(const engine::Bitmap& frame, int cx, int cy) {
  int opaque = 0;
  for (int y = cy - 4; y <= cy + 4; ++y) {
    for (int x = cx - 4; x <= cx + 4; ++x) opaque += frame.pixel(x, y)[3] > 200 ? 1 : 0;
  }
  return opaque;
}

}  // namespace

TEST(EyeClips, ShutAtFrame24AndOpenAtFrame32InAllTwentyTwoAtlases) {
  for (int c = 1; c <= 2; ++c) {
    const IrisCentres iris = irisCentres(c);
    for (int v = 1; v <= 11; ++v) {
      const auto& need = arttest::describedNeed("cha0" + std::to_string(c) + "Eye" + std::to_string(v) + "XML");
      SCOPED_TRACE(need.name);
      const auto picture = engine::readPngFile(arttest::packPath(need.picture));
      ASSERT_TRUE(picture);
      const auto atlas = arttest::sizeOnlyAtlas(need);
      for (const auto& [prefix, irisX] : {std::pair{"EyeLAll", iris.leftX}, std::pair{"EyeRAll", iris.rightX}}) {
        const auto frames = atlas->getTextures(prefix);
        ASSERT_GE(frames.size(), 33u) << prefix;
        const engine::Bitmap shut = arttest::frameBitmap(*picture, *frames[kShut]);
        const engine::Bitmap open = arttest::frameBitmap(*picture, *frames[kOpen]);
        EXPECT_EQ(opaqueAround(shut, irisX, iris.y), 0) << prefix << " at frame 24";
        EXPECT_EQ(opaqueAround(open, irisX, iris.y), 81) << prefix << " at frame 32";
      }
    }
  }
}

TEST(EyeClips, LashesCloseAndOpenWithTheEyes) {
  for (const char* name : {"cha01LashXML", "cha02LashXML"}) {
    const auto& need = arttest::describedNeed(name);
    const auto picture = engine::readPngFile(arttest::packPath(need.picture));
    ASSERT_TRUE(picture) << name;
    const auto atlas = arttest::sizeOnlyAtlas(need);
    for (const auto& clip : need.clips) {
      const auto frames = atlas->getTextures(clip.prefix);
      ASSERT_GE(frames.size(), 33u) << clip.prefix;
      const engine::Bitmap shut = arttest::frameBitmap(*picture, *frames[kShut]);
      const engine::Bitmap open = arttest::frameBitmap(*picture, *frames[kOpen]);
      const engine::Bitmap idle = arttest::frameBitmap(*picture, *frames[0]);
      EXPECT_NE(shut.pixels(), open.pixels()) << name << " " << clip.prefix;
      EXPECT_EQ(open.pixels(), idle.pixels()) << name << " " << clip.prefix;
    }
  }
}
