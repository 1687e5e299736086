#pragma once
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
  std::vector<ScriptStep> steps;

  // The steps of `source`, or nothing with `error` naming the line and what is wrong.
  static std::optional<ScenarioScript> parse(const std::string& source, std::string& error);
};

}  // namespace game
