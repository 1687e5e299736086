// Large pictures sent to the GPU in tiles over several frames.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureUploads.h"
#include "engine/render/TilePool.h"
#include "tests/support/EngineHarness.h"

using namespace engine;

namespace {

// Spreading on for one test, and nothing left queued after it.
class Spreading {
 public:
  Spreading() { textureUploads::setSpreadOverFrames(true); }
  ~Spreading() {
    while (textureUploads::pending()) textureUploads::send(1000);
    textureUploads::setSpreadOverFrames(false);
  }
};

// 1536 x 1536 (the tiles are 1024 a side) in 32-pixel squares, each of its
// own colour: red counts the columns of squares, green the rows, blue is `blue`.
uint32_t squareColour(int x, int y, uint8_t blue = 0x80) {
  return 0xFF000000u | static_cast<uint32_t>((x / 32 * 5) % 256) << 16 | static_cast<uint32_t>((y / 32 * 5) % 256) << 8 |
         blue;
}

Bitmap squaresPicture(uint8_t blue = 0x80, int width = 1536, int height = 1536) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      const uint32_t argb = squareColour(x, y, blue);
      uint8_t* p = bitmap.pixel(x, y);
      p[0] = (argb >> 16) & 0xFF, p[1] = (argb >> 8) & 0xFF, p[2] = argb & 0xFF, p[3] = 0xFF;
    }
  }
  return bitmap;
}

// The whole picture drawn at a quarter of its size at (0, 0), and the part
// of it around the tiles' corner (1000, 1000)..(1048, 1048) at full size at (500, 500).
Bitmap drawn(testkit::EngineHarness& h, const TexturePtr& picture) {
  auto whole = std::make_shared<Image>(picture);
  whole->setScale(0.25);
  auto corner = std::make_shared<Image>(Texture::subTexture(picture, {1000, 1000, 48, 48}));
  corner->setPosition(500, 500);
  h.stage().addChild(whole);
  h.stage().addChild(corner);
  const Bitmap screen = h.capture();
  h.stage().removeChildren();
  return screen;
}

TEST(TextureUploads, ALargePictureGoesUpOneTileASendAndDrawsAsIfWhole) {
  testkit::EngineHarness h;
  const Bitmap expected = drawn(h, Texture::fromBitmap(squaresPicture()));
  EXPECT_EQ(expected.argbAt(300, 300), squareColour(1201, 1201));
  EXPECT_EQ(expected.argbAt(530, 510), squareColour(1030, 1010)) << "the part around the tiles' corner, at full size";

  Spreading spreading;
  EXPECT_FALSE(Texture::fromBitmap(Bitmap(256, 256, 0xFF00FF00))->storage().uploading());
  EXPECT_FALSE(textureUploads::pending()) << "a small picture goes up at once";

  const auto texture = Texture::fromBitmap(squaresPicture());
  ASSERT_TRUE(texture->storage().tiled());
  EXPECT_EQ(texture->storage().tiles().size(), 4u);
  int sends = 0;
  while (texture->storage().uploading() && sends < 100) {
    textureUploads::send(0);  // no time to spare: one tile a call
    ++sends;
  }
  EXPECT_EQ(sends, 4);
  EXPECT_FALSE(textureUploads::pending());

  const Bitmap screen = drawn(h, texture);
  int differing = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 600; ++x) differing += screen.argbAt(x, y) != expected.argbAt(x, y);
  }
  EXPECT_EQ(differing, 0) << "tiles leave no seam and shift no pixel, scaled down or across their corner";
}

TEST(TextureUploads, ALoadedPictureGoesUpFromItsOwnPixelsAfterItsBitmapIsFreed) {
  testkit::EngineHarness h;
  Bitmap loaded = squaresPicture();
  for (size_t i = 3; i < loaded.pixels().size(); i += 8) loaded.pixels()[i] = 0x80;  // every other pixel half clear
  const Bitmap expected = drawn(h, Texture::fromBitmap(loaded));
  loaded.premultiply();

  Spreading spreading;
  const auto texture = Texture::fromBitmap(loaded);
  ASSERT_TRUE(texture->storage().uploading());
  loaded.dispose();  // as a load chain does once the texture is made
  while (textureUploads::pending()) textureUploads::send(0);
  const Bitmap screen = drawn(h, texture);
  int differing = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 600; ++x) differing += screen.argbAt(x, y) != expected.argbAt(x, y);
  }
  EXPECT_EQ(differing, 0);
}

TEST(TextureUploads, APictureDrawnBeforeItsTilesAreAllUpIsFinishedFirst) {
  testkit::EngineHarness h;
  Spreading spreading;
  const auto texture = Texture::fromBitmap(squaresPicture());
  textureUploads::send(0);
  ASSERT_TRUE(texture->storage().uploading());
  const Bitmap screen = drawn(h, texture);
  EXPECT_FALSE(texture->storage().uploading());
  EXPECT_EQ(screen.argbAt(300, 300), squareColour(1201, 1201)) << "the last tile arrived";

  // A picture freed on its way up is simply forgotten, and gives its tiles back.
  const int live = TextureStorage::liveCount();
  auto dropped = Texture::fromBitmap(squaresPicture());
  textureUploads::send(0);
  dropped->dispose();
  dropped.reset();
  textureUploads::send(0);
  EXPECT_FALSE(textureUploads::pending());
  EXPECT_EQ(TextureStorage::liveCount(), live);
}

TEST(TextureUploads, AFreedPicturesTilesCarryTheNextPicturesPixelsAndThePoolStaysSmall) {
  testkit::EngineHarness h;
  Spreading spreading;
  tilePool::clear();
  auto first = Texture::fromBitmap(squaresPicture());
  textureUploads::finish(first->storage());
  const auto firstTiles = first->storage().tiles();
  first->dispose();
  EXPECT_EQ(tilePool::keptBytes(), size_t{1536} * 1536 * 4);

  // A wider picture: its first tile goes into the kept tile of that size,
  // its second (no kept one fits) is new, and it draws as a fresh one does.
  const auto second = Texture::fromBitmap(squaresPicture(0x20, 2048, 1024));
  textureUploads::finish(second->storage());
  EXPECT_EQ(second->storage().tiles()[0].glId, firstTiles[0].glId);
  EXPECT_EQ(tilePool::keptBytes(), size_t{1536} * 1536 * 4 - size_t{1024} * 1024 * 4);
  auto image = std::make_shared<Image>(second);
  image->setScale(0.25);
  h.stage().addChild(image);
  const Bitmap reused = h.capture();
  h.stage().removeChildren();
  EXPECT_EQ(reused.argbAt(100, 100), squareColour(401, 401, 0x20));
  EXPECT_EQ(reused.argbAt(400, 200), squareColour(1601, 801, 0x20));

  // Freed tiles beyond the pool's bound are deleted; clearing deletes the rest.
  std::vector<TexturePtr> many;
  for (int i = 0; i < 6; ++i) many.push_back(Texture::fromBitmap(Bitmap(2048, 2048, 0xFF336699)));
  while (textureUploads::pending()) textureUploads::send(1000);
  std::vector<unsigned> ids;
  for (const auto& picture : many) {
    for (const auto& tile : picture->storage().tiles()) ids.push_back(tile.glId);
    picture->dispose();
  }
  EXPECT_LE(tilePool::keptBytes(), tilePool::kMostBytes);
  tilePool::clear();
  for (unsigned id : ids) EXPECT_FALSE(glIsTexture(id)) << "tile " << id;
}

}  // namespace
