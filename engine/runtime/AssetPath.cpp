#include "engine/runtime/AssetPath.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/runtime/ConfigurableFolder.h"
#include "engine/runtime/Folders.h"

namespace engine {
namespace {

ConfigurableFolder& assetFolder() {
  static ConfigurableFolder folder("TIVANA_ASSETS", [] { return executableFolder() + "/assets"; });
  return folder;
}

}  // namespace

std::string assetRoot() { return assetFolder().path(); }

void setAssetRoot(std::string folder) { assetFolder().set(std::move(folder)); }

std::optional<std::string> resolveAssetPath(const std::string& relativePath) {
  if (relativePath.empty() || relativePath.front() == '/') {
    logLine("asset path refused (not relative): \"" + relativePath + "\"");
    return std::nullopt;
  }
  std::string resolved = assetRoot();
  std::istringstream segments(relativePath);
  std::string segment;
  while (std::getline(segments, segment, '/')) {
    if (segment.empty() || segment == ".") continue;
    if (segment == "..") {
      logLine("asset path refused (leaves the asset folder): \"" + relativePath + "\"");
      return std::nullopt;
    }
    resolved += "/" + segment;
  }
  return resolved;
}

}  // namespace engine
