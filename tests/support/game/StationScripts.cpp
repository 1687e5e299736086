#include "tests/support/game/StationScripts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "game/core/SharedState.h"
#include "game/script/ScenarioRunner.h"
#include "game/shell/ProgramOptions.h"
#include "tests/support/game/PageRig.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestFolders.h"

namespace pagestest {

namespace fs = std::filesystem;

void expectEveryScriptHolds(const std::string& area) {
  if (!artPackBuilt()) GTEST_SKIP() << "the art pack is not built (target art_pack)";
  testkit::ensureGl();
  int scripts = 0;
  for (const auto& file : fs::directory_iterator(fs::path(TEST_SOURCE_DIR) / area / "scripts")) {
    if (file.path().extension() != ".txt") continue;
    ++scripts;
    game::state() = game::SharedState{};
    game::ProgramOptions options;
    options.screenWidth = 768;
    options.screenHeight = 1024;
    options.assets = artPackRoot();
    options.dataDir = testkit::freshTestFolder(file.path().stem().string());
    options.script = file.path().string();
    std::ostringstream printed;
    EXPECT_EQ(game::runScenario(options, printed), 0) << file.path() << "\n" << printed.str();
  }
  EXPECT_GT(scripts, 0);
  game::state() = game::SharedState{};
}

}  // namespace pagestest
