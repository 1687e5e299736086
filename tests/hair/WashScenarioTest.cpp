// The hair station's scenario scripts, through the game program's headless runner.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "game/script/ScenarioRunner.h"
#include "game/shell/ProgramOptions.h"
#include "tests/pages/PageRig.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

TEST(WashScenario, EveryScriptOfTheHairStationHolds) {
  if (!pagestest::artPackBuilt()) GTEST_SKIP() << "the art pack is not built (target art_pack)";
  testkit::ensureGl();
  int scripts = 0;
  for (const auto& file : fs::directory_iterator(fs::path(TEST_SOURCE_DIR) / "hair" / "scripts")) {
    if (file.path().extension() != ".txt") continue;
    ++scripts;
    game::ProgramOptions options;
    options.screenWidth = 768;
    options.screenHeight = 1024;
    options.assets = pagestest::artPackRoot();
    options.dataDir = testkit::freshTestFolder(file.path().stem().string());
    options.script = file.path().string();
    std::ostringstream printed;
    EXPECT_EQ(game::runScenario(options, printed), 0) << file.path() << "\n" << printed.str();
  }
  EXPECT_GT(scripts, 0);
}

}  // namespace
