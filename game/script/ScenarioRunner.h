#pragma once
#include <ostream>

#include "game/shell/ProgramOptions.h"

namespace game {

// Runs the whole game headless on the virtual clock, with the real renderer
// offscreen and sounds that last as long as their files on platform time
// (no audio device), stepping through the scenario options.script. Picture
// loads are waited for before every frame, so a run is the same every time.
// Returns 0 when every expect held (or the game quit), 1 at the first that
// did not, 2 for a script error; what it prints goes to `out`. A GL context
// already current (a test's) is used; otherwise an offscreen window of the
// screen's size is made.
int runScenario(const ProgramOptions& options, std::ostream& out);

}  // namespace game
