#include "tests/support/game/HubFixture.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/runtime/AssetPath.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/StoredRecord.h"
#include "engine/audio/SoundOutput.h"
#include "game/core/Music.h"
#include "game/core/SharedState.h"
#include "tests/support/TestFolders.h"

namespace hubtest {

std::string assetFolder() { return testkit::artPackFolder(); }

void HubTest::SetUp() {
  game::state() = game::SharedState{};
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  dataFolder = std::string(TEST_OUTPUT_DIR) + "/hub-data/" + test->test_suite_name() + "." + test->name();
  std::filesystem::remove_all(dataFolder);
  engine::StoredRecord::setDataFolder(dataFolder);
  engine::setAssetRoot(assetFolder());
  sounds = std::make_shared<engine::RecordingSoundBackend>();
  sounds->setLength("tivana", 900);
  sounds->setLength("zuli", 900);
  sounds->setLength("press", 200);
  engine::setSoundBackend(sounds);
  engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
  engine::randomSource().seed(7);
}

void HubTest::endProcess() {
  stepper_.reset();
  app_.reset();
  game::music().stop();
  game::state() = game::SharedState{};
}

void HubTest::TearDown() {
  endProcess();
  engine::setSoundBackend(nullptr);
  engine::setLogSink({});
  engine::StoredRecord::setDataFolder("");
}

void HubTest::create(int screenWidth, int screenHeight) {
  app_ = std::make_unique<game::TivanaSalonProject>(
      game::TivanaSalonProject::Options{screenWidth, screenHeight, false});
  stepper_ = std::make_unique<engine::FrameStepper>(app_->engine());
}

void HubTest::launch(int screenWidth, int screenHeight) {
  create(screenWidth, screenHeight);
  app_->lifecycle().activate();
  frames(1);
}

void HubTest::listenToHub() {
  // A teardown drops every listener of the hub; the marker says whether ours are still there.
  if (!app_->hub() || hub().hasEventListener("hubtest")) return;
  hub().addEventListener("hubtest", [](engine::Event&) {});
  for (const auto* type : {&game::hubevents::kLoadingComplete, &game::hubevents::kFirstTitle}) {
    hub().addEventListener(*type, [this, type](engine::Event&) { hubEvents.push_back(*type); });
  }
}

void HubTest::frames(int count) {
  for (int i = 0; i < count; ++i) {
    engine::FileLoader::waitIdle();
    stepper_->frames(1);
    listenToHub();
  }
}

void HubTest::advanceMs(double ms) {
  for (int64_t left = engine::PlatformTime::fromMs(ms); left > 0; left -= engine::Engine::kTicksPerFrame) {
    engine::FileLoader::waitIdle();
    stepper_->advanceTicks(std::min(left, engine::Engine::kTicksPerFrame));
  }
}

int HubTest::framesUntil(const std::function<bool()>& done, int limit) {
  for (int count = 0; count <= limit; ++count) {
    if (done()) return count;
    frames(1);
  }
  ADD_FAILURE() << "not reached in " << limit << " frames";
  return -1;
}

engine::DisplayObject* HubTest::child(const std::string& name) {
  return app_->hub() ? hub().getChildByName(name).get() : nullptr;
}

int HubTest::pageShown() {
  const auto& page = app_->hub() ? hub().currentPage() : nullptr;
  return page ? page->pageNumber() : 0;
}

int HubTest::pagesOnHub() {
  int pages = 0;
  for (const auto& object : hub().children()) {
    const auto* face = dynamic_cast<const game::Face*>(object.get());
    if (face && face->pageNumber() != 0) ++pages;
  }
  return pages;
}

void HubTest::startToTitle() {
  launch();
  framesUntil([this] { return pageShown() == game::kTitle && !child("imgLoadTitle") && !hubEvents.empty(); });
  frames(1);
  // A start placement sent to a client marks an overlay, which never shows here.
  game::state().processing = false;
}

void HubTest::waitForCover() {
  framesUntil([this] { return pageShown() != 0 && !child("imgWaitBG"); });
}

void HubTest::changeTo(int page) {
  hub().startPageChange(page);
  framesUntil([this, page] { return pageShown() == page && !child("imgWaitBG"); });
}

void HubTest::tap(double x, double y) {
  app_->engine().touches().enqueue(engine::TouchPhase::Began, x, y);
  app_->engine().touches().enqueue(engine::TouchPhase::Ended, x, y);
  frames(1);
}

}  // namespace hubtest
