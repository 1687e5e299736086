#pragma once
#include <string>
#include <vector>

namespace reliability {

// One run of the game program as a separate process.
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

// The art pack the build made, beside the program.
std::string artPack();

}  // namespace reliability
