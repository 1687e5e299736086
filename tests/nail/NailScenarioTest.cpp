// The nail station's scenario scripts, run through the game program's headless runner.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "game/core/SharedState.h"
#include "game/script/ScenarioRunner.h"
#include "tests/pages/PageRig.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

TEST(NailScenario, EveryScriptHolds) {
  testkit::ensureGl();
  int scripts = 0;
  for (const auto& file : fs::directory_iterator(fs::path(TEST_SOURCE_DIR) / "nail" / "scripts")) {
    if (file.path().extension() != ".txt") continue;
    ++scripts;
    game::state() = game::SharedState{};
    game::ProgramOptions options;
    options.screenWidth = 768;
    options.screenHeight = 1024;
    options.assets = pagestest::artPackRoot();
    options.dataDir = testkit::freshTestFolder(file.path().stem().string());
    options.script = file.path().string();
    std::ostringstream out;
    EXPECT_EQ(game::runScenario(options, out), 0) << file.path() << "\n" << out.str();
  }
  EXPECT_GT(scripts, 0);
  game::state() = game::SharedState{};
}

}  // namespace
