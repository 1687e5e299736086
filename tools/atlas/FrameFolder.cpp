/*
 * Collects the PNG files lying directly in a folder as named frames for the packer, giving up on
 * the first file that cannot be read.
 */
#include "tools/atlas/FrameFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/bitmap/PngFile.h"
#include "engine/core/Log.h"

namespace atlas {

std::optional<std::vector<NamedFrame>> loadFrameFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<fs::path> files;
  // With an error code, a folder that cannot be opened yields an empty range instead of an
  // exception; the check after the loop tells this from an empty folder, which gives an empty
  // list.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
  }
  if (error) {
    engine::logLine("atlas: cannot read the frame folder " + folder + ": " + error.message());
    return std::nullopt;
  }
  // Directory order is unspecified, and the packer's output depends on the order of its frames.
  std::sort(files.begin(), files.end());
  std::vector<NamedFrame> frames;
  for (const fs::path& file : files) {
    std::optional<engine::Bitmap> image = engine::readPngFile(file.string());
    if (!image) {
      engine::logLine("atlas: " + file.string() + " is not a readable PNG");
      return std::nullopt;
    }
    frames.push_back({file.stem().string(), std::move(*image)});
  }
  return frames;
}

}  // namespace atlas
