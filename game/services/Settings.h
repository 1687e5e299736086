#pragma once
#include <optional>
#include <string>

namespace game {

// A setting the game does not carry in its source (service identifiers,
// secrets, web addresses), by name ("analyticsProperty", "facebookAppId",
// "storeLink", "websiteLink", ...). It comes from the environment variable
// TIVANA_ + the name in capitals with underscores ("TIVANA_STORE_LINK"),
// else from the settings file: the JSON object in the file named by
// $TIVANA_SETTINGS, else "settings.json" in the data folder. Nothing when
// it is set nowhere. Values are never logged.
std::optional<std::string> setting(const std::string& name);

// The environment variable that holds a setting: "storeLink" -> "TIVANA_STORE_LINK".
std::string settingVariable(const std::string& name);

}  // namespace game
