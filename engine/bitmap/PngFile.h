#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/bitmap/Bitmap.h"

namespace engine {

// Decodes a PNG held in memory into a straight-alpha RGBA bitmap.
// Returns nothing for data that is not a readable PNG or whose header claims
// more than 8192 x 8192 pixels.
std::optional<Bitmap> decodePng(const std::vector<uint8_t>& bytes);
std::optional<Bitmap> readPngFile(const std::string& path);

// Writes a bitmap as an RGBA PNG. Level 1 keeps captures fast.
bool writePngFile(const std::string& path, const Bitmap& bitmap, int compressionLevel = 1);

}  // namespace engine
