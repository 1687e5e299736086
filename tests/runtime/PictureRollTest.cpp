/*
 * Saves bitmaps through PictureRoll and checks the numbered PNG files, the reported errors and the
 * choice of folder. The fixture points the shared folder setting at a test folder and clears it
 * afterwards. Its add() starts a save, then advances the platform clock, which is what delivers
 * the report.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/bitmap/PngFile.h"
#include "engine/runtime/Folders.h"
#include "engine/runtime/PictureRoll.h"
#include "engine/time/PlatformTime.h"
#include "tests/support/RuntimeTestSupport.h"

namespace {

using engine::Bitmap;
using engine::PictureRoll;
using engine::platformTime;

class PictureRollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The roll folder is only named here, not created, so the first save has to make it.
    folder_ = runtime_test::freshFolder() + "/roll";
    PictureRoll::setFolder(folder_);
  }
  void TearDown() override { PictureRoll::setFolder(""); }

  // Adds a picture and returns what was reported: "complete" or the error.
  std::string add(const Bitmap& picture) {
    std::string result = "nothing yet";
    PictureRoll::addBitmap(
        picture, [&] { result = "complete"; }, [&](const std::string& reason) { result = reason; });
    EXPECT_EQ(result, "nothing yet");  // reported on the main thread, later
    // Must run before the return, because both callbacks write to the local `result`.
    platformTime().advance(0);
    return result;
  }

  std::string folder_;
};

TEST_F(PictureRollTest, SavedPictureAppearsAsANewPngFileNeverOverwritingOne) {
  ASSERT_TRUE(PictureRoll::isSupported());
  Bitmap first(6, 4, 0x80FF8000);
  // One differing byte in the last pixel (column 5, row 3 of 6 x 4) lets the comparison below
  // notice flipped or shifted rows.
  first.pixel(5, 3)[2] = 0x7F;
  EXPECT_EQ(add(first), "complete");
  std::filesystem::create_directories(folder_);
  // Occupies the number the next save would take, so that save has to move on to 0003.
  runtime_test::writeFile(folder_ + "/Tivana Rudod 0002.png", "someone else's file");
  EXPECT_EQ(add(Bitmap(2, 2, 0xFF0000FF)), "complete");

  EXPECT_EQ(runtime_test::fileNames(folder_),
            (std::vector<std::string>{"Tivana Rudod 0001.png", "Tivana Rudod 0002.png", "Tivana Rudod 0003.png"}));
  const auto saved = engine::readPngFile(folder_ + "/Tivana Rudod 0001.png");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->pixels(), first.pixels());
  EXPECT_EQ(runtime_test::readFile(folder_ + "/Tivana Rudod 0002.png"), "someone else's file");
  EXPECT_EQ(engine::readPngFile(folder_ + "/Tivana Rudod 0003.png")->argbAt(1, 1), 0xFF0000FFu);
}

TEST_F(PictureRollTest, FailuresReportAnErrorWithOneLogLine) {
  runtime_test::LogCapture log;
  EXPECT_NE(add(Bitmap()), "complete");
  std::filesystem::create_directories(std::filesystem::path(folder_).parent_path());
  // With a plain file at the roll's path the folder cannot be made, so even a valid picture fails.
  runtime_test::writeFile(folder_, "a file where the folder should be");
  EXPECT_NE(add(Bitmap(2, 2)), "complete");
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(PictureRollTest, FolderComesFromTheSetterTheEnvironmentOrTheUsersPicturesFolder) {
  // From here each step adds a source that outranks the earlier ones, and folder() must notice
  // every change.
  PictureRoll::setFolder("");
  const std::string config = runtime_test::freshFolder("config");
  runtime_test::ScopedEnvironment home("HOME", "/home/player");
  runtime_test::ScopedEnvironment configHome("XDG_CONFIG_HOME", config);
  // Empty values count as unset, which also keeps the machine's own settings out of the result.
  runtime_test::ScopedEnvironment noPictures("XDG_PICTURES_DIR", "");
  runtime_test::ScopedEnvironment noOwn("TIVANA_PICTURES_DIR", "");
  EXPECT_EQ(PictureRoll::folder(), "/home/player/Pictures/Tivana Rudod");

  runtime_test::writeFile(config + "/user-dirs.dirs",
                          "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                          "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(PictureRoll::folder(), "/home/player/Bilder/Tivana Rudod");

  runtime_test::ScopedEnvironment pictures("XDG_PICTURES_DIR", "/pictures");
  EXPECT_EQ(PictureRoll::folder(), "/pictures/Tivana Rudod");
  // This variable names the roll itself, so no subfolder is appended, unlike with
  // XDG_PICTURES_DIR.
  runtime_test::ScopedEnvironment own("TIVANA_PICTURES_DIR", "/own/roll");
  EXPECT_EQ(PictureRoll::folder(), "/own/roll");
  PictureRoll::setFolder("/from/option");
  EXPECT_EQ(PictureRoll::folder(), "/from/option");
}

}  // namespace
