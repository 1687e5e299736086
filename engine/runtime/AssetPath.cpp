/*
 * Joins relative asset paths to the asset root as text, without checking that the file exists.
 * Both public resolvers share one routine that returns its reason for refusing as a string, so
 * that only one of them logs it. The root is asked for again on each call, so a new setAssetRoot
 * value counts from the next path on.
 */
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

namespace {

// The full path, or nothing with the reason in `refusal`.
std::optional<std::string> resolve(const std::string& relativePath, std::string& refusal) {
  if (relativePath.empty() || relativePath.front() == '/') {
    refusal = "asset path refused (not relative): \"" + relativePath + "\"";
    return std::nullopt;
  }
  std::string resolved = assetRoot();
  std::istringstream segments(relativePath);
  std::string segment;
  // With the root "/g", the path "a//./b.png" splits into "a", "", "." and "b.png" and gives
  // "/g/a/b.png".
  while (std::getline(segments, segment, '/')) {
    if (segment.empty() || segment == ".") continue;
    // Refused wherever it stands, even in "a/../b", which would end up inside the root.
    if (segment == "..") {
      refusal = "asset path refused (leaves the asset folder): \"" + relativePath + "\"";
      return std::nullopt;
    }
    resolved += "/" + segment;
  }
  return resolved;
}

}  // namespace

std::optional<std::string> resolveAssetPath(const std::string& relativePath) {
  std::string refusal;
  auto resolved = resolve(relativePath, refusal);
  if (!resolved) logLine(refusal);
  return resolved;
}

std::optional<std::string> resolveAssetPathQuietly(const std::string& relativePath) {
  std::string refusal;
  return resolve(relativePath, refusal);
}

}  // namespace engine
