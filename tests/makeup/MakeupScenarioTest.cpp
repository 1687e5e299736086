// The makeup station's scenario scripts, run through the game's headless runner.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "game/script/ScenarioRunner.h"
#include "tests/pages/PageRig.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

TEST(MakeupScenarioTest, EveryScriptOfTheStationHolds) {
  testkit::ensureGl();
  for (const auto& file : fs::directory_iterator(fs::path(TEST_SOURCE_DIR) / "makeup" / "scripts")) {
    game::ProgramOptions options;
    options.screenWidth = 768;
    options.screenHeight = 1024;
    options.assets = pagestest::artPackRoot();
    options.dataDir = testkit::freshTestFolder("scenario");
    options.script = file.path().string();
    std::ostringstream out;
    EXPECT_EQ(game::runScenario(options, out), 0) << file.path() << "\n" << out.str();
  }
}

}  // namespace
