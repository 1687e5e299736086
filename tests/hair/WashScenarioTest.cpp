// The hair station's scenario scripts, through the game program's headless runner.
#include <gtest/gtest.h>

#include "tests/support/game/StationScripts.h"

TEST(WashScenario, EveryScriptOfTheHairStationHolds) { pagestest::expectEveryScriptHolds("hair"); }
