// Large pictures sent to the GPU in bands over several frames.
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureUploads.h"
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

// 1024 x 1024, opaque blue with red bottom rows: four bands of about a megabyte.
Bitmap tallPicture() {
  Bitmap bitmap(1024, 1024, 0xFF0000FF);
  for (int y = bitmap.height() - 8; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      uint8_t* p = bitmap.pixel(x, y);
      p[0] = 255;
      p[2] = 0;
    }
  }
  return bitmap;
}

TEST(TextureUploads, ALargePictureGoesUpOneBandAtATimeAndSmallOrUnspreadOnesAtOnce) {
  testkit::EngineHarness h;
  {
    const auto whole = Texture::fromBitmap(tallPicture());
    EXPECT_FALSE(whole->storage().uploading()) << "without spreading, every picture goes up at once";
  }
  Spreading spreading;
  EXPECT_FALSE(Texture::fromBitmap(Bitmap(256, 256, 0xFF00FF00))->storage().uploading());
  EXPECT_FALSE(textureUploads::pending());

  const auto texture = Texture::fromBitmap(tallPicture());
  int sends = 0;
  while (texture->storage().uploading() && sends < 100) {
    textureUploads::send(0);  // no time to spare: one band a call
    ++sends;
  }
  EXPECT_EQ(sends, 4);
  EXPECT_FALSE(textureUploads::pending());

  auto image = std::make_shared<Image>(texture);
  image->setScaleY(0.5);  // the whole picture, half height, on the stage
  h.stage().addChild(image);
  const Bitmap screen = h.capture();
  EXPECT_EQ(screen.argbAt(10, 10), 0xFF0000FFu);
  EXPECT_EQ(screen.argbAt(10, 511), 0xFFFF0000u) << "the last band arrived";
}

TEST(TextureUploads, APictureDrawnBeforeItsBandsAreAllUpIsFinishedFirst) {
  testkit::EngineHarness h;
  Spreading spreading;
  const auto texture = Texture::fromBitmap(tallPicture());
  textureUploads::send(0);
  ASSERT_TRUE(texture->storage().uploading());
  auto image = std::make_shared<Image>(texture);
  image->setScaleY(0.5);
  h.stage().addChild(image);
  const Bitmap screen = h.capture();
  EXPECT_FALSE(texture->storage().uploading());
  EXPECT_EQ(screen.argbAt(10, 511), 0xFFFF0000u);

  // A picture freed on its way up is simply forgotten.
  auto dropped = Texture::fromBitmap(tallPicture());
  dropped->dispose();
  dropped.reset();
  textureUploads::send(0);
  EXPECT_FALSE(textureUploads::pending());
}

}  // namespace
