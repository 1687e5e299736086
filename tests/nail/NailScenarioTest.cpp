// The nail station's scenario scripts, run through the game program's headless runner.
#include <gtest/gtest.h>

#include "tests/support/game/StationScripts.h"

TEST(NailScenario, EveryScriptHolds) { pagestest::expectEveryScriptHolds("nail"); }
