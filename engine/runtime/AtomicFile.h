#pragma once
#include <string>

namespace engine {

// Replaces the file at `path` with `contents` so that a crash or power cut at
// any moment leaves either the old file or the new one: the contents go to a
// temporary file in the same folder, which is flushed to disk and renamed
// over the old one, and the folder is flushed too. False (and one log line)
// when it fails; the old file is then untouched.
bool writeFileAtomically(const std::string& path, const std::string& contents);

// The temporary file of a save of `path` is named `path` + this + the process id.
inline constexpr const char* kTemporaryInfix = ".tmp-";

}  // namespace engine
