#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/bitmap/PngFile.h"
#include "engine/runtime/AssetPath.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/Folders.h"
#include "engine/time/PlatformTime.h"
#include "tests/support/RuntimeTestSupport.h"

namespace {

using engine::Bitmap;
using engine::FileLoader;
using engine::platformTime;

// The CRC-32 that PNG chunks carry.
uint32_t chunkCrc(const char* bytes, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= static_cast<uint8_t>(bytes[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// A well-formed PNG of one pixel whose header claims `side` x `side` pixels.
std::string pngClaimingSide(uint32_t side) {
  const std::string path = runtime_test::freshFolder("claim") + "/one.png";
  EXPECT_TRUE(engine::writePngFile(path, Bitmap(1, 1, 0xFFFFFFFF)));
  std::string bytes = runtime_test::readFile(path);
  // The header chunk: length at 8, type at 12, width at 16, height at 20, CRC of type and data at 29.
  for (const size_t at : {size_t{16}, size_t{20}}) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(side >> (24 - 8 * i));
  }
  const uint32_t crc = chunkCrc(bytes.data() + 12, 17);
  for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  return bytes;
}

// An asset folder holding "assetMain/logo.png" (3 x 2, opaque red), a damaged
// "assetMain/broken.png" and "assetMain/huge.png", whose header claims a million pixels square.
class FileLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = runtime_test::freshFolder();
    std::filesystem::create_directories(root_ + "/assetMain");
    ASSERT_TRUE(engine::writePngFile(root_ + "/assetMain/logo.png", Bitmap(3, 2, 0xFFFF0000)));
    runtime_test::writeFile(root_ + "/assetMain/broken.png", "\x89PNG\r\n\x1a\n not really");
    runtime_test::writeFile(root_ + "/assetMain/huge.png", pngClaimingSide(1000000));
    engine::setAssetRoot(root_);
  }
  void TearDown() override { engine::setAssetRoot(""); }

  // Starts a load and collects its result.
  engine::PictureLoad load(const std::string& path) {
    return FileLoader::loadPicture(path, [this](Bitmap bitmap) {
      ++completions_;
      result_ = std::move(bitmap);
    });
  }
  static void finishDecodes() {
    FileLoader::waitIdle();
    platformTime().advance(0);
  }

  std::string root_;
  int completions_ = 0;
  std::optional<Bitmap> result_;
};

TEST_F(FileLoaderTest, DecodesOffTheMainThreadAndDeliversOnTheMainThread) {
  auto pending = load("assetMain//logo.png");
  EXPECT_TRUE(pending.pending());
  FileLoader::waitIdle();
  EXPECT_EQ(completions_, 0);  // decoded, but not delivered before the clock moves
  platformTime().advance(0);
  ASSERT_EQ(completions_, 1);
  EXPECT_EQ(result_->width(), 3);
  EXPECT_EQ(result_->height(), 2);
  EXPECT_EQ(result_->argbAt(2, 1), 0xFFFF0000u);
  EXPECT_FALSE(pending.pending());
}

TEST_F(FileLoaderTest, MissingDamagedOrEscapingFilesGiveOneLineAndAnEmptyPicture) {
  for (const std::string path : {"assetMain/none.png", "assetMain/broken.png", "assetMain/huge.png", "../outside.png",
                                 "assetMain/../../outside.png", "/etc/hostname"}) {
    runtime_test::LogCapture log;
    completions_ = 0;
    result_.reset();
    auto pending = load(path);
    finishDecodes();
    EXPECT_EQ(completions_, 1) << path;
    ASSERT_TRUE(result_.has_value()) << path;
    EXPECT_TRUE(result_->empty()) << path;
    ASSERT_EQ(log.lines().size(), 1u) << path;
    EXPECT_NE(log.lines()[0].find(path), std::string::npos) << log.lines()[0];
  }
}

TEST_F(FileLoaderTest, CancelHoldsEvenWhenTheDecodeHadFinished) {
  auto cancelled = load("assetMain/logo.png");
  FileLoader::waitIdle();  // the decode is done and its delivery waits on the main thread
  cancelled.cancel();
  platformTime().advance(0);
  EXPECT_EQ(completions_, 0);
  EXPECT_FALSE(cancelled.pending());

  { auto dropped = load("assetMain/logo.png"); }  // an owner torn down mid-load
  auto replaced = load("assetMain/logo.png");
  replaced = load("assetMain/none.png");  // a new step's loader takes over
  runtime_test::LogCapture log;
  finishDecodes();
  EXPECT_EQ(completions_, 1);
  EXPECT_TRUE(result_->empty());
}

TEST_F(FileLoaderTest, AssetRootComesFromTheSetterThenTheEnvironment) {
  engine::setAssetRoot("");
  {
    runtime_test::ScopedEnvironment assets("TIVANA_ASSETS", "/from/environment");
    EXPECT_EQ(engine::resolveAssetPath("asset/sound//camera.mp3"), "/from/environment/asset/sound/camera.mp3");
    engine::setAssetRoot("/from/option");
    EXPECT_EQ(engine::resolveAssetPath("./a/b.png"), "/from/option/a/b.png");
    engine::setAssetRoot("");
  }
  ::unsetenv("TIVANA_ASSETS");
  EXPECT_EQ(engine::assetRoot(), engine::executableFolder() + "/assets");
}

TEST_F(FileLoaderTest, ReadsBytesAtOnce) {
  runtime_test::writeFile(root_ + "/assetMain/data.bin", std::string("\0\1\2", 3));
  EXPECT_EQ(FileLoader::readBytes("assetMain/data.bin"), (std::vector<uint8_t>{0, 1, 2}));
  runtime_test::LogCapture log;
  EXPECT_FALSE(FileLoader::readBytes("assetMain/none.bin").has_value());
  EXPECT_EQ(log.count("assetMain/none.bin"), 1);
}

}  // namespace
