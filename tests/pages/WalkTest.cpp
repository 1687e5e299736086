// A player's road through the whole game, headless on the virtual clock with
// the art pack: the title, the options and back, Tivana chosen, then the
// travel bar to each of the ten destinations and home to the title. A
// capture of every page is written to the build tree for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/FrameStepper.h"
#include "engine/audio/RecordingSoundBackend.h"
#include "engine/audio/SoundOutput.h"
#include "engine/bitmap/PngFile.h"
#include "engine/display/StageCapture.h"
#include "engine/runtime/AssetPath.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/StoredRecord.h"
#include "game/core/Music.h"
#include "game/core/SharedState.h"
#include "game/hub/Main.h"
#include "game/hub/Menu.h"
#include "game/pages/travel/Travel.h"
#include "game/shell/TivanaSalonProject.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestFolders.h"

using namespace game;

namespace {

constexpr int kTravelButton = 8, kTitleButton = 9;

class Walk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(packFolder() + "/assetMain/characterAsset.png")) {
      GTEST_SKIP() << "the art pack is not built (target art_pack)";
    }
    state() = SharedState{};
    const std::string data = testkit::freshTestFolder("records");
    std::filesystem::remove_all(data);
    engine::StoredRecord::setDataFolder(data);
    engine::setAssetRoot(packFolder());
    sounds_ = std::make_shared<engine::RecordingSoundBackend>();
    for (const char* voice : {"tivana", "zuli", "press"}) sounds_->setLength(voice, 900);
    engine::setSoundBackend(sounds_);
    engine::randomSource().seed(3);
    testkit::ensureGl();
    app_ = std::make_unique<TivanaSalonProject>(TivanaSalonProject::Options{768, 1024, true});
    stepper_ = std::make_unique<engine::FrameStepper>(app_->engine());
  }

  void TearDown() override {
    if (stepper_) frames(1);  // sounds still loading start playing,
    stepper_.reset();
    app_.reset();
    music().stop();
    if (sounds_) sounds_->finishAll();  // and one-shots still playing free themselves
    state() = SharedState{};
    engine::setSoundBackend(nullptr);
    engine::setAssetRoot("");
    engine::StoredRecord::setDataFolder("");
  }

  static std::string packFolder() { return testkit::artPackFolder(); }

  Main& hub() { return *app_->hub(); }
  const FacePtr& page() { return hub().currentPage(); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine::FileLoader::waitIdle();
      stepper_->frames(1);
    }
  }
  bool framesUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) frames(1);
    return done();
  }
  // The page `number` shows and the hub's wait cover has gone.
  bool pageReady(int number) {
    return framesUntil([&] {
      return app_->hub() && page() && page()->pageNumber() == number && !hub().getChildByName("imgWaitBG") &&
             !hub().getChildByName("imgLoadTitle");
    });
  }
  void tapAt(double x, double y) {
    app_->engine().touches().enqueue(engine::TouchPhase::Began, x, y);
    app_->engine().touches().enqueue(engine::TouchPhase::Ended, x, y);
    frames(1);
  }
  void tapOn(const engine::DisplayObject& object) {
    const engine::Rect box = object.bounds(nullptr);
    tapAt(box.x + box.width / 2, box.y + box.height / 2);
  }
  void capture(const std::string& name) {
    auto& engine = app_->engine();
    const engine::Bitmap picture =
        engine::captureStage(engine.painter(), engine.stage(), engine.screenWidth(), engine.screenHeight(), engine.viewport());
    std::filesystem::create_directories(std::string(TEST_OUTPUT_DIR) + "/walk");
    engine::writePngFile(std::string(TEST_OUTPUT_DIR) + "/walk/" + name + ".png", picture);
  }
  std::string musicName() { return music().bgsound() ? music().bgsound()->name() : "none"; }

  // Opens the menu's fan, then the travel bar, and taps destination `n`
  // once the bar's arrows have brought it into the window.
  void travelTo(int n) {
    Menu& menu = hub().menu();
    tapOn(*menu.button(1));
    frames(Menu::kRunFrames);
    tapOn(*menu.button(kTravelButton));
    frames(13);
    TravelBar& bar = menu.travelBar();
    const auto destination = bar.swipe()->strip()->getChildByName("btntravel" + std::to_string(n));
    ASSERT_TRUE(destination);
    for (int step = 0; step < 10 && !tappable(*destination); ++step) {
      tapOn(*bar.bar()->getChildByName("travelright"));
      frames(11);

    }
    if (!tappable(*destination)) swipeLeft(destination->bounds(nullptr).y + 100);  // the arrows stop short of 10
    ASSERT_TRUE(tappable(*destination)) << n;
    tapOn(*destination);
  }
  void swipeLeft(double y) {
    auto& touches = app_->engine().touches();
    touches.enqueue(engine::TouchPhase::Began, 600, y);
    frames(1);
    for (double x = 560; x >= 360; x -= 40) {
      touches.enqueue(engine::TouchPhase::Moved, x, y);
      frames(1);
    }
    touches.enqueue(engine::TouchPhase::Ended, 360, y);
    frames(40);
  }
  bool tappable(const engine::DisplayObject& object) {
    const engine::Rect box = object.bounds(nullptr);
    const auto* hit = app_->engine().stage().hitTest(box.x + box.width / 2, box.y + box.height / 2);
    return hit && (hit == &object || hit->isDescendantOf(&object));
  }

  std::shared_ptr<engine::RecordingSoundBackend> sounds_;
  std::unique_ptr<TivanaSalonProject> app_;
  std::unique_ptr<engine::FrameStepper> stepper_;
};

}  // namespace

TEST_F(Walk, TitleOptionsTitleTivanaAndEveryDestination) {
  app_->lifecycle().activate();
  ASSERT_TRUE(pageReady(kTitle));
  state().processing = false;  // the start placement marks an overlay that never shows here
  capture("01-title");

  tapOn(*page()->getChildByName("btnoption"));
  ASSERT_TRUE(pageReady(kOption));
  capture("02-options");
  tapOn(*page()->getChildByName("btnBack"));
  ASSERT_TRUE(pageReady(kTitle));
  EXPECT_EQ(musicName(), "bgmusic");
  capture("03-title-again");

  tapAt(200, 500);  // Tivana, on the left half of the band
  ASSERT_TRUE(pageReady(kHair));
  EXPECT_EQ(state().selChar, 1);

  for (int n = 1; n <= 10; ++n) {
    travelTo(n);
    ASSERT_TRUE(framesUntil([&] {
      auto* travel = dynamic_cast<Travel*>(page().get());
      return travel && travel->built() && travel->destination() == n && !travel->cover().onPage() &&
             !hub().getChildByName("imgWaitBG");
    })) << "destination " << n;
    EXPECT_EQ(musicName(), "travel" + std::to_string(state().stravel[n - 1])) << n;
    capture("04-travel-" + std::to_string(n));
  }

  tapOn(*hub().menu().button(1));
  frames(Menu::kRunFrames);
  tapOn(*hub().menu().button(kTitleButton));
  ASSERT_TRUE(pageReady(kTitle));
  EXPECT_EQ(musicName(), "bgmusic");
  capture("05-title-home");
}
