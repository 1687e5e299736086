// The makeup station's scenario scripts, run through the game's headless runner.
#include <gtest/gtest.h>

#include "tests/support/game/StationScripts.h"

TEST(MakeupScenarioTest, EveryScriptOfTheStationHolds) { pagestest::expectEveryScriptHolds("makeup"); }
