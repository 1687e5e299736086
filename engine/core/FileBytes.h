#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The most any file of the game is read to (far above the largest picture).
inline constexpr size_t kFileBytesLimit = size_t(1) << 30;

// The whole content of a file, or nothing when it cannot be opened or read,
// is not a plain file (a folder, a pipe, a device) or is larger than `limit`
// bytes. Never waits on a pipe and never reads past the limit.
std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path, size_t limit = kFileBytesLimit);

}  // namespace engine
