/*
 * Gives scenario scripts a textual view of the game's state, looked up by name. A name is sought
 * first in a fixed table of readers, then among the look fields of the shared state, and last as a
 * guide flag. Values pass through the text() overloads or joined(), so a script compares plain
 * strings. Readers fetch the value when called, not when the table is built.
 */
#include "game/script/StateValues.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "engine/render/Texture.h"
#include "game/core/SharedState.h"
#include "game/hub/Main.h"
#include "game/shell/TivanaSalonProject.h"

namespace game {
namespace {

using Reader = std::function<std::string(const TivanaSalonProject&)>;

std::string text(double number) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  return std::string(buffer, result.ptr);
}
std::string text(int number) { return std::to_string(number); }
std::string text(bool flag) { return flag ? "true" : "false"; }
std::string text(const std::string& value) { return value; }
std::string text(const std::optional<int>& value) { return value ? text(*value) : "none"; }

// The numbers 1, 2 and 3 give "1,2,3"; an empty list gives an empty text, which a script writes as
// "".
template <typename List>
std::string joined(const List& values) {
  std::string out;
  for (const auto& value : values) out += (out.empty() ? "" : ",") + text(value);
  return out;
}

// Keeps a pointer to the member rather than its value, so each call sees the current state. The
// member's type picks the text() overload at compile time, and a type without one does not
// compile.
template <typename T>
Reader member(T SharedState::*field) {
  return [field](const TivanaSalonProject&) { return text(state().*field); };
}

// The process's resident memory now (VmRSS), in kB; 0 where it cannot be read.
int residentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The name and colon take 6 characters; atoi then skips the blanks and stops before the unit,
    // so "VmRSS:   51200 kB" gives 51200.
    if (line.rfind("VmRSS:", 0) == 0) return std::atoi(line.c_str() + 6);
  }
  return 0;
}

// Built once, at the first call. These names are searched first, so an entry here hides a look
// field of the same name.
const std::map<std::string, Reader>& readers() {
  static const std::map<std::string, Reader> table = {
      {"selChar", member(&SharedState::selChar)},
      {"mytravel", member(&SharedState::mytravel)},
      {"nowPage", member(&SharedState::nowPage)},
      {"goPage", member(&SharedState::goPage)},
      {"mvolume", member(&SharedState::mvolume)},
      {"mainlng", member(&SharedState::mainlng)},
      {"numPlayHaven", member(&SharedState::numPlayHaven)},
      {"onSound", member(&SharedState::onSound)},
      {"processing", member(&SharedState::processing)},
      {"trueFirst", member(&SharedState::trueFirst)},
      {"isInactive", member(&SharedState::isInactive)},
      {"everPlay", member(&SharedState::everPlay)},
      {"playPage", member(&SharedState::playPage)},
      {"playChar", member(&SharedState::playChar)},
      {"washFin", member(&SharedState::washFin)},
      {"eventName", member(&SharedState::eventName)},
      {"eventNum", member(&SharedState::eventNum)},
      {"conGoogle", member(&SharedState::conGoogle)},
      {"fullWidth", member(&SharedState::fullWidth)},
      {"fullHeight", member(&SharedState::fullHeight)},
      {"ratioY", member(&SharedState::ratioY)},
      {"ratioY2", member(&SharedState::ratioY2)},
      {"mDevice", member(&SharedState::mDevice)},
      {"scale", member(&SharedState::scale)},
      {"fashionPage", member(&SharedState::fashionPage)},
      {"firstTime", member(&SharedState::firstTime)},
      {"mtext", member(&SharedState::mtext)},
      {"statusFace", member(&SharedState::statusFace)},
      {"textversion", member(&SharedState::textversion)},
      {"stravel", [](const TivanaSalonProject&) { return joined(state().stravel); }},
      {"numOpen", [](const TivanaSalonProject& app) { return text(app.numOpen()); }},
      {"exitDialog",
       [](const TivanaSalonProject& app) { return text(app.hub() && app.hub()->exitDialogShowing()); }},
      // What the game holds: its live textures, and the process's resident memory in kB.
      {"textures", [](const TivanaSalonProject&) { return text(engine::TextureStorage::liveCount()); }},
      {"residentKb", [](const TivanaSalonProject&) { return text(residentKb()); }},
      {"page",
       [](const TivanaSalonProject& app) {
         // There may be no hub, or a hub with no page; both read as "none".
         const auto& page = app.hub() ? app.hub()->currentPage() : nullptr;
         return page ? Face::pageName(page->pageNumber()) : std::string("none");
       }},
  };
  return table;
}

// A look value is a number, a text or a list; whatever is not an int or a string is taken as a
// list and joined.
std::string lookText(const LookValue& value) {
  return std::visit(
      [](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int> ||
                      std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
          return text(v);
        } else {
          return joined(v);
        }
      },
      value);
}

// "allGuide.N.gValue" or "allGuide.N.gValueK": the flag, or nothing for another name.
std::optional<bool> guideFlag(const std::string& name) {
  const std::string prefix = "allGuide.";
  // The 8 characters are the entry digit and ".gValue", so the substr() and the digit access below
  // stay inside the name.
  if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 8) return std::nullopt;
  const int entry = name[prefix.size()] - '0';
  const std::string rest = name.substr(prefix.size() + 1);
  // Testing the range 0 to 5 also turns away a character that is not a digit.
  if (entry < 0 || entry > 5 || rest.rfind(".gValue", 0) != 0) return std::nullopt;
  const auto& flags = state().allGuide[entry].flags;
  const std::string index = rest.substr(7);
  // An entry with one flag is named without an index and one with several needs it, so each flag
  // has a single spelling. For "allGuide.4.gValue2" the entry is 4 and the index "2", which is
  // accepted if that entry has at least three flags.
  if (index.empty()) {
    if (flags.size() != 1) return std::nullopt;
    return flags[0];
  }
  if (index.size() != 1 || index[0] < '0' || index[0] >= '0' + static_cast<int>(flags.size()) || flags.size() == 1) {
    return std::nullopt;
  }
  return flags[index[0] - '0'];
}

}  // namespace

std::optional<std::string> stateValue(const std::string& name, const TivanaSalonProject& app) {
  if (const auto found = readers().find(name); found != readers().end()) return found->second(app);
  if (const auto look = state().lookField(name)) return lookText(*look);
  if (const auto flag = guideFlag(name)) return text(*flag);
  return std::nullopt;
}

// Asks the same sources as stateValue(); a source added to one must be added to the other, or a
// script could pass its check and then find no value.
bool isStateName(const std::string& name) {
  return readers().count(name) != 0 || state().lookField(name).has_value() || guideFlag(name).has_value();
}

}  // namespace game
