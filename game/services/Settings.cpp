/*
 * Looks a setting up by name in three places in turn, the environment, the player's file and the
 * defaults beside the program, and takes the first that has it. Nothing is cached, so a lookup
 * that gets as far as a file opens and parses it again. requiredSettings() builds on this to fetch
 * a service's values as a group.
 */
#include "game/services/Settings.h"

#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Folders.h"
#include "engine/runtime/StoredRecord.h"

namespace game {
namespace {

std::string playerSettingsFile() {
  const std::string named = engine::environmentValue("TIVANA_SETTINGS");
  return named.empty() ? engine::StoredRecord::dataFolder() + "/settings.json" : named;
}

std::string defaultSettingsFile() { return engine::executableFolder() + "/default-settings.json"; }

std::optional<std::string> fromFile(const std::string& file, const std::string& name) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  // Parsing without exceptions turns malformed JSON into a discarded value, which is not an object
  // either, so broken text and a top-level array both end in the log line below.
  const auto settings = nlohmann::json::parse(in, nullptr, false);
  if (!settings.is_object()) {
    engine::logLine("settings: \"" + file + "\" is not a JSON object; ignoring it");
    return std::nullopt;
  }
  const auto found = settings.find(name);
  if (found == settings.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

std::string settingVariable(const std::string& name) {
  std::string variable = "TIVANA_";
  for (char c : name) {
    // "facebookAppId" gives "TIVANA_FACEBOOK_APP_ID"; each capital gets its own underscore, so
    // "appID" would give "TIVANA_APP_I_D".
    if (std::isupper(static_cast<unsigned char>(c))) variable += '_';
    variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return variable;
}

std::optional<std::string> setting(const std::string& name) {
  const std::string value = engine::environmentValue(settingVariable(name).c_str());
  if (!value.empty()) return value;
  // An empty environment variable counts as unset, but an empty string in the player's file is a
  // value: it is returned and hides the default.
  if (auto fromPlayer = fromFile(playerSettingsFile(), name)) return fromPlayer;
  return fromFile(defaultSettingsFile(), name);
}

std::optional<std::vector<std::string>> requiredSettings(const std::string& service,
                                                         std::initializer_list<const char*> names) {
  std::vector<std::string> values;
  std::string missing;
  for (const char* name : names) {
    values.push_back(setting(name).value_or(""));
    if (values.back().empty()) missing += std::string(missing.empty() ? "" : ", ") + name;
  }
  if (missing.empty()) return values;
  engine::logLine(service + ": not set up (missing " + missing + "); staying inert");
  return std::nullopt;
}

}  // namespace game
