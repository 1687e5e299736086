#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One step of a scenario script.
struct ScriptStep {
  enum class Kind { Down, Move, Up, Tap, Drag, Key, Deactivate, Activate, Frames, Ms, Until, Capture, Print, Expect };
  Kind kind;
  int line = 0;         // 1-based line number in the file
  std::string text;     // the line as written
  std::vector<double> numbers;  // coordinates, counts
  std::string name;     // NAME, key name or file
  std::string value;    // VALUE of until/expect
};

// A script: one step a line, "#" starts a comment, blank lines ignored.
//   down X Y | move X Y | up X Y | tap X Y | drag X1 Y1 X2 Y2 N
//   key back|menu|search | deactivate | activate
//   frames N | ms N | until NAME VALUE N
//   capture FILE.png | print NAME | expect NAME VALUE
// NAME must be one the scenario language knows (StateValues.h); VALUE ""
// stands for the empty text.
struct ScenarioScript {
  // The largest script file read: far beyond any written by hand or made by a tool.
  static constexpr size_t kBytesLimit = size_t(1) << 20;  // 1 MiB

  std::vector<ScriptStep> steps;

  // The steps of the script file at `path`, or nothing with `error` saying
  // why it cannot run: missing, not a plain file (a folder, a pipe or a
  // device, none of which is read), larger than kBytesLimit, a wrong line, or
  // no step at all.
  static std::optional<ScenarioScript> load(const std::string& path, std::string& error);

  // The steps of `source`, or nothing with `error` naming the line and what is wrong.
  static std::optional<ScenarioScript> parse(const std::string& source, std::string& error);
};

}  // namespace game
