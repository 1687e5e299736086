#pragma once
#include <optional>
#include <string>

namespace game {

// What the game program is asked to do on its command line.
struct ProgramOptions {
  int screenWidth = 576;  // --size WxH: the (emulated) screen in pixels
  int screenHeight = 768;
  std::string assets;   // --assets DIR: the picture and sound folder
  std::string dataDir;  // --data-dir DIR: where the stored game lives
  std::string script;   // --script FILE: run this scenario headless and exit
  int drawEvery = 0;    // --draw-every N: the scenario draws every Nth frame (0: none)
  bool help = false;    // --help
};

// The options of `argv`, or nothing with `error` set to what is wrong.
std::optional<ProgramOptions> parseProgramOptions(int argc, const char* const* argv, std::string& error);
// The --help text.
std::string programUsage();
// Hands the asset and data folders to the runtime.
void applyFolders(const ProgramOptions& options);

}  // namespace game
