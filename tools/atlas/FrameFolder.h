#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/atlas/AtlasPacker.h"

namespace atlas {

// Reads every "<frame name>.png" in a folder, in name order, so that finished
// frames from elsewhere can be packed without code. Nothing, after one log
// line, when the folder cannot be read or a file there is not a PNG.
std::optional<std::vector<NamedFrame>> loadFrameFolder(const std::string& folder);

}  // namespace atlas
