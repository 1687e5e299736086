/*
 * Turns the command line into a ProgramOptions value, or into an error text at the first argument
 * that does not fit. parseProgramOptions() walks the arguments once, storing folder and file names
 * as given and passing sizes and frame counts to the two small parsers, which write their result
 * only when the text is valid. applyFolders() is a separate step, so parsing by itself changes
 * nothing in the runtime.
 */
#include "game/shell/ProgramOptions.h"

#include <cstdio>

#include "engine/runtime/AssetPath.h"
#include "engine/runtime/StoredRecord.h"

namespace game {
namespace {

bool parseSize(const std::string& text, ProgramOptions& options) {
  int width = 0, height = 0;
  char separator = 0, rest = 0;
  // The last %c catches leftovers: "768x1024" converts exactly three items, "768x1024p" converts
  // four and "768" only one, so the last two are refused.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) != 3) return false;
  // Both limits are inclusive, so 16x16 and 8192x8192 are accepted.
  if ((separator != 'x' && separator != 'X') || width < 16 || height < 16 || width > 8192 || height > 8192) {
    return false;
  }
  options.screenWidth = width;
  options.screenHeight = height;
  return true;
}

bool parseFrameCount(const std::string& text, int& frames) {
  int count = 0;
  char rest = 0;
  // As in parseSize(), a second converted item means trailing text: "12" passes and "12a" does
  // not. Zero is refused too, so drawEvery stays 0 only when the option is absent.
  if (std::sscanf(text.c_str(), "%d%c", &count, &rest) != 1 || count < 1 || count > 1000000) return false;
  frames = count;
  return true;
}

}  // namespace

std::optional<ProgramOptions> parseProgramOptions(int argc, const char* const* argv, std::string& error) {
  ProgramOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      // Parsing goes on after --help, so a bad argument later on the line still ends in an error.
      options.help = true;
      continue;
    }
    // Points at the field that takes the value unchanged; null stands for an option that needs
    // parsing or is unknown.
    std::string* folder = option == "--assets"     ? &options.assets
                          : option == "--data-dir" ? &options.dataDir
                          : option == "--script"   ? &options.script
                                                   : nullptr;
    // Tested before the value is looked for, so an unknown option at the end of the line is
    // reported as unknown and not as lacking a value.
    if (!folder && option != "--size" && option != "--draw-every") {
      error = "unknown option \"" + option + "\"";
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      error = option + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken whatever it looks like: "--assets --help" names a folder "--help"
    // and shows no help. When an option is repeated, the later value replaces the earlier one.
    const std::string value = argv[++i];
    if (folder) {
      *folder = value;
    } else if (option == "--size") {
      if (!parseSize(value, options)) {
        error = "--size wants WIDTHxHEIGHT in pixels, like 768x1024, not \"" + value + "\"";
        return std::nullopt;
      }
    } else if (!parseFrameCount(value, options.drawEvery)) {
      error = "--draw-every wants a number of frames from 1 to 1000000, not \"" + value + "\"";
      return std::nullopt;
    }
  }
  return options;
}

std::string programUsage() {
  // The default size and the list of options are written out by hand here, so a change to
  // ProgramOptions or to the parser has to be made in this text as well.
  return "Usage: tivana-rudod [options]\n"
         "\n"
         "  --size WxH       the screen in pixels (default 576x768); for example 768x1024 (3:4)\n"
         "                   or 768x1366 (16:9) emulates those devices\n"
         "  --assets DIR     the folder of the game's pictures and sounds\n"
         "                   (default: $TIVANA_ASSETS, else \"assets\" beside the program)\n"
         "  --data-dir DIR   where the stored game is kept\n"
         "                   (default: $TIVANA_DATA_DIR, else ~/.local/share/tivana-rudod)\n"
         "  --script FILE    run the scenario FILE headless on the virtual clock and exit:\n"
         "                   0 when every expect held, 1 at the first that did not, 2 for a\n"
         "                   script error\n"
         "  --draw-every N   with --script: draw every Nth frame offscreen on the real GL\n"
         "                   path, as a window would show it (default: no frame is drawn;\n"
         "                   the game plays the same either way)\n"
         "  --help           this text\n"
         "\n"
         "Exit status 3: the game cannot start (no display without --script, or another\n"
         "copy of the game is running on the same data folder).\n"
         "\n"
         "Script lines (one step a line, # starts a comment, canvas units):\n"
         "  down X Y | move X Y | up X Y | tap X Y | drag X1 Y1 X2 Y2 N\n"
         "  key back|menu|search | deactivate | activate\n"
         "  frames N | ms N | until NAME VALUE N\n"
         "  capture FILE.png | print NAME | expect NAME VALUE\n"
         "NAME: a shared-state member (selChar, nowPage, mytravel, mvolume, mainlng,\n"
         "numPlayHaven, c1hair, c2hair2, ...), allGuide.N.gValue, allGuide.N.gValueK,\n"
         "page (the page shown, or none), textures (live textures) or residentKb (the\n"
         "process's resident memory).\n";
}

void applyFolders(const ProgramOptions& options) {
  // An empty name leaves the runtime's own choice of folder in place.
  if (!options.assets.empty()) engine::setAssetRoot(options.assets);
  if (!options.dataDir.empty()) engine::StoredRecord::setDataFolder(options.dataDir);
}

}  // namespace game
