#pragma once
#include <optional>
#include <string>

namespace game {

class TivanaSalonProject;

// The value of a name of the scenario language, as text: a shared-state
// member by its own name ("selChar", "nowPage", "mvolume", "c2hair2", ...),
// a guide flag ("allGuide.4.gValue2", "allGuide.0.gValue"), "page" (the
// class name of the page shown, or "none"), and from the application
// "numOpen" and "exitDialog" (whether the exit dialog shows). Lists are
// comma-separated without spaces, Booleans true/false, numbers in the
// shortest form that reads back exactly, a member with no value "none".
// Nothing for a name the language does not know.
std::optional<std::string> stateValue(const std::string& name, const TivanaSalonProject& app);
bool isStateName(const std::string& name);

}  // namespace game
