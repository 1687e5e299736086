#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A setting the game does not carry in its source (service identifiers,
// secrets, web addresses, the rate prompt's texts), by name
// ("analyticsProperty", "facebookAppId", "storeLink", ...). It comes from
// the environment variable TIVANA_ + the name in capitals with underscores
// ("TIVANA_STORE_LINK"), else from the player's settings file (the JSON
// object in the file named by $TIVANA_SETTINGS, else "settings.json" in the
// data folder), else from "default-settings.json" beside the program, which
// ships the game's own values and leaves every credential empty. Nothing
// when it is set nowhere. Values are never logged.
std::optional<std::string> setting(const std::string& name);

// The environment variable that holds a setting: "storeLink" -> "TIVANA_STORE_LINK".
std::string settingVariable(const std::string& name);

// The values of `names`, in order, when every one is set and not empty.
// Otherwise nothing, and one log line from `service` names the missing ones
// (never a value).
std::optional<std::vector<std::string>> requiredSettings(const std::string& service,
                                                         std::initializer_list<const char*> names);

}  // namespace game
