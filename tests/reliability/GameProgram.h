#pragma once
#include <string>
#include <vector>

namespace reliability {

// One run of the game program as a separate process: the one this build
// made, or the one $TIVANA_TEST_GAME names.
struct GameRun {
  int exitCode = -1;      // -1 when it did not end by itself (killed by a signal)
  int signal = 0;         // the signal that ended it, if one did
  bool timedOut = false;  // still running at the time limit, then killed
  std::string output;     // standard output and error together
};

// Runs the game with `arguments`, the variables `environment` ("NAME=value";
// "NAME=" unsets NAME) on top of this process's own, headless sound, at
// most `seconds` long.
GameRun runGame(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
                int seconds = 120);

// The same, sending `signal` to the game once it has run `afterMs`.
GameRun runGameAndSignal(const std::vector<std::string>& arguments, int signal, int afterMs, int seconds = 120);

// The art pack the build made, beside the program.
std::string artPack();

}  // namespace reliability
