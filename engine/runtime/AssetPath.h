#pragma once
#include <optional>
#include <string>

namespace engine {

// The folder the game's picture and sound files are read from: the value set
// by the program (its --assets option), else $TIVANA_ASSETS, else the folder
// "assets" beside the program.
std::string assetRoot();
void setAssetRoot(std::string folder);

// The full path of a file given relative to the asset root. Empty segments
// ("asset/sound//name.mp3") and "." segments are dropped. A path that is
// absolute or climbs out with ".." is refused with one log line.
std::optional<std::string> resolveAssetPath(const std::string& relativePath);
// The same without the log line, for a file looked at ahead of its load
// (the load itself says why it is refused).
std::optional<std::string> resolveAssetPathQuietly(const std::string& relativePath);

}  // namespace engine
