// The menu's camera on the real hub, drawn on GL: what the picture leaves out, the flash, the pop-up's roads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/bitmap/PngFile.h"
#include "engine/bitmap/ColorTransform.h"
#include "engine/display/Quad.h"
#include "engine/runtime/PictureRoll.h"
#include "engine/time/PlatformTime.h"
#include "game/core/Face.h"
#include "game/core/SharedState.h"
#include "tests/support/game/HubRig.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestFolders.h"

using game::CameraPopup;
using uitest::HubRig;

namespace {

// Takes pictures with the menu's camera on a hub drawn through GL and follows the pop-up that
// opens with each one. A picture leads to the choosing stage; saving or sharing leads through
// waiting to done, and the OK button closes it. The result of a save or share arrives on a later
// frame, so the tests check the waiting stage before they run any. Weak pointers to the picture
// show whether anything still owns it after the pop-up has gone.
constexpr int kCameraButton = 7;

// Sends one pixel through the colour change that marks a menu button, so the expected colour
// follows that change and is not written out here.
uint32_t darkened(uint32_t argb) {
  engine::Bitmap pixel(1, 1, argb);
  engine::applyColorTransform(pixel, game::Face::ctrans(8));
  return pixel.argbAt(0, 0);
}

int pixelsOf(const engine::Bitmap& picture, uint32_t argb) {
  int found = 0;
  for (int y = 0; y < picture.height(); ++y) {
    // Only exact matches count, so a blended edge of a letter or button is left out.
    for (int x = 0; x < picture.width(); ++x) found += picture.argbAt(x, y) == argb;
  }
  return found;
}

// A hair page with its caption down and the menu fan open, on GL.
struct CameraRig {
  // GL drawing is needed because the tests compare the pixels of what is on screen.
  HubRig rig{testkit::EngineHarness::Drawing::Gl};
  CameraRig() {
    game::state().allGuide[0].flags[0] = true;  // the wash tutorial would dim the menu
    // EXPECT is used because ASSERT returns from its function and cannot stand in a constructor.
    EXPECT_TRUE(rig.openPage(game::kHair));
    // The hair page's pictures are missing here: a sheet stands for its backdrop.
    rig.hub().currentPage()->addChildAt(std::make_shared<engine::Quad>(768, 1024, 0x80C0E0), 0);
    rig.frames(20);  // the caption has slid down
    rig.tapOn(*rig.menu().button(1));
    rig.frames(20);  // the fan is open
  }
  game::Camera& camera() { return rig.menu().camera(); }
  CameraPopup& popup() { return camera().popup(); }
  // Presses the camera button and lets the flash fade.
  void takePicture() {
    rig.tapOn(*rig.menu().button(kCameraButton));
    // The flash lasts 20 frames, so afterwards the pop-up waits for a choice with nothing over it.
    rig.frames(20);
  }
  void press(const std::string& name) {
    const auto button = rig.hub().getChildByName(name);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_NE(button, nullptr) << name;
    rig.tapOn(*button);
  }
};

// The picture roll's folder for one test, put back afterwards.
class PictureFolder {
 public:
  explicit PictureFolder(const std::string& name) : path_(testkit::freshTestFolder(name)) {
    // The folder is removed again, so a test starts with nothing at the path: a save has to make
    // it, and the failing test can put a file there.
    std::filesystem::remove_all(path_);
    engine::PictureRoll::setFolder(path_);
  }
  ~PictureFolder() { engine::PictureRoll::setFolder(""); }
  const std::string& path() const { return path_; }
  int pngFiles() const {
    int n = 0;
    // Iterating over a missing folder would throw, so a folder not yet made counts as 0 files.
    if (!std::filesystem::exists(path_)) return 0;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) n += entry.path().extension() == ".png";
    return n;
  }

 private:
  std::string path_;
};

}  // namespace

TEST(Camera, ThePictureLeavesOutTheMenuItsMarkAndTheCaptionWhichShowAgainAfter) {
  CameraRig c;
  // The mark and the caption have to be there beforehand, or their absence from the picture would
  // prove nothing.
  ASSERT_NE(c.rig.hub().member("maskMenu3"), nullptr);
  ASSERT_NE(c.rig.hub().getChildByName("sprLabel"), nullptr);
  const engine::Bitmap before = c.rig.harness().capture();
  ASSERT_GT(pixelsOf(before, uitest::kTitleColour), 1000);  // buttons and caption strip on screen
  ASSERT_GT(pixelsOf(before, darkened(uitest::kTitleColour)), 100);  // the hair button's mark

  // No frames are run after the tap, so the picture has to exist as soon as the button is pressed.
  c.rig.tapOn(*c.rig.menu().button(kCameraButton));
  ASSERT_NE(c.popup().picture(), nullptr);
  const engine::Bitmap& picture = *c.popup().picture();
  c.rig.harness().writePng(picture, "ui-camera-picture.png");
  EXPECT_EQ(picture.width(), 768);
  EXPECT_EQ(picture.height(), 1024);
  EXPECT_EQ(pixelsOf(picture, uitest::kTitleColour), 0);
  EXPECT_EQ(pixelsOf(picture, darkened(uitest::kTitleColour)), 0);
  // A page pixel equal to the one on screen rules out a picture that lacks the menu only because
  // it is blank.
  EXPECT_EQ(picture.argbAt(100, 600), before.argbAt(100, 600));  // the page is in it

  for (int k = 1; k <= 9; ++k) EXPECT_TRUE(c.rig.menu().button(k)->visible()) << k;
  EXPECT_TRUE(c.rig.hub().getChildByName("sprLabel")->visible());
  EXPECT_TRUE(c.rig.hub().member("maskMenu3")->visible());
  const auto asked = c.rig.soundsAskedFor();
  EXPECT_EQ(std::vector<std::string>(asked.end() - 2, asked.end()), (std::vector<std::string>{"press", "camera"}));
  EXPECT_FALSE(c.rig.menu().isOpen());  // the fan folds after the picture
}

TEST(Camera, OnAScreenTallerThanTheCanvasThePictureHasNoSeeThroughBands) {
  CameraRig c;
  // 768 x 1500 pixels: the 1024-high canvas between bars of 238 pixels.
  c.rig.harness().engine().setScreen(768, 1500, {0, 238, 768, 1024});
  c.takePicture();
  ASSERT_NE(c.popup().picture(), nullptr);
  const engine::Bitmap& picture = *c.popup().picture();
  ASSERT_EQ(picture.height(), 1500);
  int seeThrough = 0;
  for (int y = 0; y < picture.height(); ++y) {
    // The top byte is the alpha, and any value below 0xFF counts as see-through.
    for (int x = 0; x < picture.width(); ++x) seeThrough += picture.argbAt(x, y) >> 24 != 0xFF;
  }
  EXPECT_EQ(seeThrough, 0);
  EXPECT_EQ(picture.argbAt(10, 10), 0xFF000000u);  // a bar has the stage colour
}

TEST(Camera, TheFlashFadesOverTwentyFramesAndASecondPictureReplacesTheFirst) {
  CameraRig c;
  // The camera is called directly, without its button, so the count of frames starts exactly at
  // the flash.
  c.camera().playcamera();
  const std::weak_ptr<engine::Bitmap> firstPicture = c.popup().picture();
  const auto firstFlash = c.camera().flash();
  ASSERT_NE(firstFlash, nullptr);
  EXPECT_EQ(c.rig.hub().getChildIndex(firstFlash.get()), c.rig.hub().numChildren() - 1);
  EXPECT_DOUBLE_EQ(firstFlash->alpha(), 1);
  c.rig.frames(10);
  // Each frame takes a twentieth off the alpha: 0.5 after 10 frames, 0.05 after 19, and at 20 the
  // flash leaves the hub.
  EXPECT_DOUBLE_EQ(firstFlash->alpha(), 0.5);

  // The second picture comes halfway through the first flash, so the old flash has to be taken
  // down and not left to fade under the new one.
  c.camera().playcamera();
  EXPECT_TRUE(firstPicture.expired());
  EXPECT_EQ(firstFlash->parent(), nullptr);
  const auto secondFlash = c.camera().flash();
  EXPECT_DOUBLE_EQ(secondFlash->alpha(), 1);
  c.rig.frames(19);
  EXPECT_DOUBLE_EQ(secondFlash->alpha(), 0.05);
  c.rig.frames(1);
  EXPECT_EQ(secondFlash->parent(), nullptr);
  EXPECT_EQ(c.camera().flash(), nullptr);
  EXPECT_EQ(c.popup().stage(), CameraPopup::Stage::Choosing);
  // The pop-up's parts are children of the hub itself, which is why the tests look them up there
  // by name.
  EXPECT_EQ(c.rig.hub().getChildByName("bshare")->parent(), &c.rig.hub());
}

TEST(Camera, ATouchOutsideThePopupBeforeAChoiceClosesIt) {
  CameraRig c;
  c.takePicture();
  const std::weak_ptr<engine::Bitmap> picture = c.popup().picture();
  c.rig.tap(130, 390);  // inside the box
  EXPECT_EQ(c.popup().stage(), CameraPopup::Stage::Choosing);
  c.rig.tap(645, 640);  // on its corner, still inside
  EXPECT_EQ(c.popup().stage(), CameraPopup::Stage::Choosing);
  // With the same height as the first tap but 30 units further left, this one falls outside the
  // box.
  c.rig.tap(100, 390);
  EXPECT_EQ(c.popup().stage(), CameraPopup::Stage::Closed);
  EXPECT_TRUE(picture.expired());
  for (const char* part : {"imgCamera", "cameraPop", "saveshare", "bshare", "bsave"}) EXPECT_EQ(c.rig.hub().getChildByName(part), nullptr);
  EXPECT_TRUE(c.rig.menu().button(1)->touchable());  // the menu works again
}

TEST(Camera, SavingPutsAPngInThePictureRollAndSaysComplete) {
  PictureFolder folder("ui-picture-roll");
  CameraRig c;
  c.takePicture();
  // The press only announces the save. Until the next frame the OK button is dim and deaf, so the
  // pop-up cannot be closed before the result is known.
  c.press("bsave");
  EXPECT_EQ(c.popup().stage(), CameraPopup::Stage::Waiting);
  EXPECT_EQ(c.popup().message(), "saving");
  const auto ok = c.popup().okButton();
  EXPECT_DOUBLE_EQ(ok->alpha(), 0.4);
  EXPECT_FALSE(ok->touchable());

  c.rig.frames(1);
  EXPECT_EQ(c.popup().stage(), CameraPopup::Stage::Done);
  EXPECT_EQ(c.popup().message(), "complete");
  EXPECT_DOUBLE_EQ(ok->alpha(), 1);
  EXPECT_TRUE(ok->touchable());
  // This has to be an ASSERT, because the next line takes the first entry of the folder without
  // checking that there is one.
  ASSERT_EQ(folder.pngFiles(), 1);
  const auto saved = engine::readPngFile(std::filesystem::directory_iterator(folder.path())->path().string());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width(), 768);

  // Taken while the pop-up still holds the picture, so that the expiry below means closing
  // released it.
  const std::weak_ptr<engine::Bitmap> picture = c.popup().picture();
  c.rig.tapOn(*ok);
  EXPECT_EQ(c.popup().stage(), CameraPopup::Stage::Closed);
  EXPECT_TRUE(picture.expired());
  for (const char* part : {"imgCamera", "cameraPop", "complete", "bok"}) EXPECT_EQ(c.rig.hub().getChildByName(part), nullptr);
}

TEST(Camera, ASaveThatFailsSaysFail) {
  PictureFolder folder("ui-picture-roll-blocked");
  // The temporary stream closes at the end of the statement and leaves a plain file at the path,
  // where no folder can then be made.
  std::ofstream(folder.path()) << "a file where the folder should be";
  CameraRig c;
  c.takePicture();
  c.press("bsave");
  c.rig.frames(1);
  EXPECT_EQ(c.popup().message(), "fail");
  EXPECT_TRUE(c.popup().okButton()->touchable());
  // The blocking file is removed so that it does not stay behind in the test output.
  std::filesystem::remove(folder.path());
}

TEST(Camera, WithoutAPictureRollSaveClosesThePopupAtOnce) {
  testkit::ScopedEnvironment environment;
  environment.set("TIVANA_PICTURES_DIR", "");
  environment.set("XDG_PICTURES_DIR", "");
  environment.set("XDG_CONFIG_HOME", "/nonexistent");
  environment.set("HOME", "");
  // Makes sure the settings above really leave the roll without a folder before the button is
  // tried.
  ASSERT_FALSE(engine::PictureRoll::isSupported());
  CameraRig c;
  c.takePicture();
  c.press("bsave");
  // No frame has run since the press: this way has no waiting stage and no message.
  EXPECT_EQ(c.popup().stage(), CameraPopup::Stage::Closed);
  EXPECT_EQ(c.rig.hub().getChildByName("saving"), nullptr);
  EXPECT_EQ(c.popup().picture(), nullptr);
}

TEST(Camera, SharingWithoutFacebookEndsInFailAndWaitsDeafToOutsideTouches) {
  CameraRig c;
  c.takePicture();
  const std::weak_ptr<engine::Bitmap> picture = c.popup().picture();
  c.press("bshare");
  EXPECT_EQ(c.popup().stage(), CameraPopup::Stage::Waiting);
  c.rig.tap(50, 50);  // outside, while waiting
  // The outside tap that closes a choosing pop-up must not close one that still waits for its
  // result.
  EXPECT_NE(c.popup().stage(), CameraPopup::Stage::Closed);
  c.rig.frames(1);
  EXPECT_EQ(c.popup().stage(), CameraPopup::Stage::Done);
  EXPECT_EQ(c.popup().message(), "fail");
  c.rig.tapOn(*c.popup().okButton());
  EXPECT_EQ(c.popup().stage(), CameraPopup::Stage::Closed);
  EXPECT_TRUE(picture.expired());  // nothing else kept the picture
}

TEST(Camera, AResultAfterThePopupClosedIsIgnored) {
  PictureFolder folder("ui-picture-roll-late");
  CameraRig c;
  c.takePicture();
  c.press("bsave");
  // The tear-down falls between the press and the frame that would bring the result. The two
  // frames after it let that result arrive, and it must not put the message or the OK button on
  // the hub.
  c.camera().tearDown();
  c.rig.frames(2);
  EXPECT_EQ(c.popup().stage(), CameraPopup::Stage::Closed);
  EXPECT_EQ(c.rig.hub().getChildByName("complete"), nullptr);
  EXPECT_EQ(c.rig.hub().getChildByName("bok"), nullptr);
}
