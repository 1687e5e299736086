#include "game/services/Settings.h"

#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Folders.h"
#include "engine/runtime/StoredRecord.h"

namespace game {
namespace {

std::string settingsFile() {
  const std::string named = engine::environmentValue("TIVANA_SETTINGS");
  return named.empty() ? engine::StoredRecord::dataFolder() + "/settings.json" : named;
}

std::optional<std::string> fromFile(const std::string& name) {
  std::ifstream in(settingsFile());
  if (!in) return std::nullopt;
  const auto settings = nlohmann::json::parse(in, nullptr, false);
  if (!settings.is_object()) {
    engine::logLine("settings: \"" + settingsFile() + "\" is not a JSON object; ignoring it");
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
    if (std::isupper(static_cast<unsigned char>(c))) variable += '_';
    variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return variable;
}

std::optional<std::string> setting(const std::string& name) {
  const std::string value = engine::environmentValue(settingVariable(name).c_str());
  if (!value.empty()) return value;
  return fromFile(name);
}

}  // namespace game
