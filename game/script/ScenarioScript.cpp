/*
 * Turns the text of a scenario script into checked steps, so that the runner need not test their
 * arguments again. load() rules out files that cannot be run and passes the text to parse(), which
 * splits each line into words, finds its command in shapes() and has fill() check and store the
 * arguments. The first wrong line ends the parse, and no partial script comes back.
 */
#include "game/script/ScenarioScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/core/FileBytes.h"
#include "game/script/StateValues.h"

namespace game {
namespace {

using Kind = ScriptStep::Kind;

// Far beyond any stage point; and the most frames, moves or milliseconds one step may ask for.
constexpr double kLargest = 1e9;
constexpr double kMostCount = 1e7;

// The shape of a command: how many numbers it takes and which words come first.
struct Shape {
  Kind kind;
  enum class Words { None, Name, NameValue } words;
  int numbers;
};

const std::map<std::string, Shape>& shapes() {
  using W = Shape::Words;
  static const std::map<std::string, Shape> table = {
      {"down", {Kind::Down, W::None, 2}},       {"move", {Kind::Move, W::None, 2}},
      {"up", {Kind::Up, W::None, 2}},           {"tap", {Kind::Tap, W::None, 2}},
      {"drag", {Kind::Drag, W::None, 5}},       {"key", {Kind::Key, W::Name, 0}},
      {"deactivate", {Kind::Deactivate, W::None, 0}}, {"activate", {Kind::Activate, W::None, 0}},
      {"frames", {Kind::Frames, W::None, 1}},   {"ms", {Kind::Ms, W::None, 1}},
      {"until", {Kind::Until, W::NameValue, 1}}, {"capture", {Kind::Capture, W::Name, 0}},
      {"print", {Kind::Print, W::Name, 0}},     {"expect", {Kind::Expect, W::NameValue, 0}},
  };
  return table;
}

std::optional<double> number(const std::string& word) {
  double value = 0;
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be used up, so "12px" is refused, and so is "+5", as from_chars takes no
  // plus sign.
  if (result.ec != std::errc() || result.ptr != word.data() + word.size()) return std::nullopt;
  return value;
}

// Kinds whose last number is a count. fill() relies on that place; for drag it is the fifth
// number.
bool isCount(Kind kind) { return kind == Kind::Frames || kind == Kind::Ms || kind == Kind::Until || kind == Kind::Drag; }

// Checks the words of a step against its command; empty when they fit.
std::string fill(ScriptStep& step, const Shape& shape, const std::vector<std::string>& words) {
  const size_t nameWords = shape.words == Shape::Words::None ? 0 : shape.words == Shape::Words::Name ? 1 : 2;
  // For example, until NAME VALUE N needs 1 + 2 + 1 = 4 words.
  if (words.size() != 1 + nameWords + shape.numbers) return "wrong number of arguments";
  if (nameWords >= 1) step.name = words[1];
  // Splitting at blanks never yields an empty word, so a pair of quotes has to stand for one.
  if (nameWords == 2) step.value = words[2] == "\"\"" ? "" : words[2];
  for (size_t i = 1 + nameWords; i < words.size(); ++i) {
    const auto value = number(words[i]);
    // from_chars also reads "inf" and "nan", hence the second test.
    if (!value || !std::isfinite(*value)) return "\"" + words[i] + "\" is not a finite number";
    if (std::fabs(*value) > kLargest) return "\"" + words[i] + "\" is out of range";
    step.numbers.push_back(*value);
  }
  if (isCount(step.kind) && step.numbers.back() < 0) return "a count cannot be negative";
  if (isCount(step.kind) && step.numbers.back() > kMostCount) {
    return "a count above " + std::to_string(static_cast<long>(kMostCount)) + " is out of range";
  }
  if (step.kind == Kind::Key && step.name != "back" && step.name != "menu" && step.name != "search") {
    return "key wants back, menu or search";
  }
  // Refused here because the runner dereferences the looked-up value without a test.
  if ((step.kind == Kind::Print || step.kind == Kind::Expect || step.kind == Kind::Until) && !isStateName(step.name)) {
    return "unknown name \"" + step.name + "\"";
  }
  return "";
}

}  // namespace

std::optional<ScenarioScript> ScenarioScript::parse(const std::string& source, std::string& error) {
  ScenarioScript script;
  std::istringstream lines(source);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Without a "#", find() gives npos and the whole line is kept. The mark cuts anywhere, so
    // "capture a#1.png" names the file "a".
    const std::string code = line.substr(0, line.find('#'));
    std::istringstream wordStream(code);
    std::vector<std::string> words;
    for (std::string word; wordStream >> word;) words.push_back(word);
    if (words.empty()) continue;
    const auto shape = shapes().find(words[0]);
    // For an unknown command Print only fills the place; such a step is never stored, as the
    // problem below returns first.
    ScriptStep step{shape == shapes().end() ? Kind::Print : shape->second.kind, number, line, {}, {}, {}};
    const std::string problem = shape == shapes().end() ? "unknown step \"" + words[0] + "\"" : fill(step, shape->second, words);
    if (!problem.empty()) {
      error = "line " + std::to_string(number) + ": " + problem + ": " + line;
      return std::nullopt;
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

std::optional<ScenarioScript> ScenarioScript::load(const std::string& path, std::string& error) {
  const std::string named = "the script \"" + path + "\"";
  std::error_code failed;
  const auto status = std::filesystem::status(path, failed);
  if (!std::filesystem::exists(status)) {
    error = "cannot read " + named + ": there is no such file";
    return std::nullopt;
  }
  // Tested before the file is opened, since reading a pipe could wait forever.
  if (!std::filesystem::is_regular_file(status)) {
    error = "cannot read " + named + ": it is not a plain file (a folder, a pipe or a device)";
    return std::nullopt;
  }
  if (std::filesystem::file_size(path, failed) > kBytesLimit) {
    error = named + " is larger than the limit of " + std::to_string(kBytesLimit) + " bytes";
    return std::nullopt;
  }
  // The file may have grown since its size was read, so the limit goes along here too.
  const auto bytes = engine::readFileBytes(path, kBytesLimit);
  if (!bytes) {
    error = "cannot read " + named;
    return std::nullopt;
  }
  auto script = parse(std::string(bytes->begin(), bytes->end()), error);
  // parse() accepts a source of only comments and blank lines; a script without steps is refused
  // here.
  if (script && script->steps.empty()) {
    error = named + " has no steps to run";
    return std::nullopt;
  }
  return script;
}

}  // namespace game
