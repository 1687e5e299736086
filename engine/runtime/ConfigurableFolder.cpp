/*
 * Works out the folder anew on each path() call, so a later set() or a changed environment
 * variable shows at once.
 */
#include "engine/runtime/ConfigurableFolder.h"

#include "engine/runtime/Folders.h"

namespace engine {

ConfigurableFolder::ConfigurableFolder(const char* environmentName,
                                       std::function<std::string()> fallback)
    : environmentName_(environmentName), fallback_(std::move(fallback)) {}

std::string ConfigurableFolder::path() const {
  if (!chosen_.empty()) return chosen_;
  const std::string fromEnvironment = environmentValue(environmentName_);
  // A variable set to an empty string counts as unset, and the fallback runs only here.
  return fromEnvironment.empty() ? fallback_() : fromEnvironment;
}

void ConfigurableFolder::set(std::string path) {
  chosen_ = std::move(path);
}

}  // namespace engine
