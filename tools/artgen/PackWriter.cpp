/*
 * Turns catalogue entries into a list of independent jobs that write PNG files and, for atlases,
 * an XML description beside the data. A job first looks for a replacement in the optional replace
 * folder, where one is allowed, and otherwise renders the entry's own drawing. Failures are logged
 * where they happen and come back as false from the job, so the caller must collect the results.
 */
#include "tools/artgen/PackWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/bitmap/PngFile.h"
#include "engine/core/Log.h"
#include "tools/drawing/Render.h"
#include "tools/atlas/AtlasPacker.h"
#include "tools/atlas/FrameFolder.h"

namespace artgen {
namespace fs = std::filesystem;
namespace {

constexpr int kPngCompression = 6;

bool writePng(const fs::path& path, const engine::Bitmap& bitmap) {
  std::error_code error;
  // The error code keeps this call from throwing and is not looked at: if the folder could not be
  // made, the write below reports the failure.
  fs::create_directories(path.parent_path(), error);
  if (engine::writePngFile(path.string(), bitmap, kPngCompression)) return true;
  engine::logLine("artgen: cannot write " + path.string());
  return false;
}

bool writeText(const fs::path& path, const std::string& text) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Flushing before the test pushes buffered text out, so a failure to open or to write is seen
  // here and not lost in the destructor.
  if (out.flush()) return true;
  engine::logLine("artgen: cannot write " + path.string());
  return false;
}

// Cost is the summed pixel area of the frames: two frames of 193 by 420 count 162120.
long atlasCost(const AtlasEntry& atlas) {
  long cost = 0;
  for (const FrameEntry& frame : atlas.frames) cost += static_cast<long>(frame.width) * frame.height;
  return cost;
}

std::vector<atlas::NamedFrame> drawFrames(const AtlasEntry& entry) {
  std::vector<atlas::NamedFrame> frames;
  for (const FrameEntry& frame : entry.frames) {
    engine::Bitmap bitmap = render(frame.width, frame.height, frame.draw);
    // The atlas tint is applied to drawn frames only; frames loaded from a replacement folder do
    // not pass through here.
    engine::applyColorTransform(bitmap, entry.tint);
    frames.push_back({frame.name, std::move(bitmap)});
  }
  return frames;
}

// Cuts four characters without checking them, so the path must end in ".png": "a/hair.png" becomes
// "a/hair".
std::string withoutPng(const std::string& path) { return path.substr(0, path.size() - 4); }

}  // namespace

PackWriter::PackWriter(std::string packFolder, std::string dataFolder, std::string replaceFolder)
    : pack_(std::move(packFolder)), data_(std::move(dataFolder)), replace_(std::move(replaceFolder)) {}

// The jobs keep a pointer to this writer and references to the catalogue's entries. Both must stay
// alive and unchanged until the last job has run.
std::vector<std::function<bool()>> PackWriter::jobsFor(const Catalog& catalog) const {
  std::vector<std::pair<long, std::function<bool()>>> costed;
  for (const AtlasEntry& atlas : catalog.atlases()) {
    costed.push_back({atlasCost(atlas), [this, &atlas] { return writeAtlas(atlas); }});
  }
  for (const PictureEntry& picture : catalog.pictures()) {
    costed.push_back({static_cast<long>(picture.width) * picture.height,
                      [this, &picture] { return writePicture(picture, pack_); }});
  }
  for (const PictureEntry& picture : catalog.builtInPictures()) {
    // Cost 0 puts these behind everything that has an area.
    costed.push_back({0, [this, &picture] { return writePicture(picture, data_); }});
  }
  // Being stable, the sort keeps catalogue order among equal costs.
  std::stable_sort(costed.begin(), costed.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::function<bool()>> jobs;
  for (auto& [cost, job] : costed) jobs.push_back(std::move(job));
  return jobs;
}

bool PackWriter::writePicture(const PictureEntry& picture, const std::string& folder) const {
  const fs::path target = fs::path(folder) / picture.path;
  // Only pictures bound for the pack folder can be replaced. A replacement is decoded and written
  // again, keeping its own width and height.
  if (!replace_.empty() && folder == pack_) {
    const fs::path replacement = fs::path(replace_) / picture.path;
    if (fs::is_regular_file(replacement)) {
      if (const auto image = engine::readPngFile(replacement.string())) return writePng(target, *image);
      engine::logLine("artgen: " + replacement.string() + " is not a readable PNG; drawing ours");
    }
  }
  return writePng(target, render(picture.width, picture.height, picture.draw));
}

bool PackWriter::writeAtlas(const AtlasEntry& entry) const {
  std::vector<atlas::NamedFrame> frames;
  const fs::path frameFolder = fs::path(replace_) / withoutPng(entry.path);
  if (!replace_.empty() && fs::is_directory(frameFolder)) {
    if (auto loaded = atlas::loadFrameFolder(frameFolder.string())) frames = std::move(*loaded);
  }
  // Reached with no frames when there is no folder, loading failed or it held none. A folder that
  // does load replaces the whole set; the two are not mixed.
  if (frames.empty()) frames = drawFrames(entry);
  const auto packed = atlas::packAtlas(frames);
  if (!packed) {
    engine::logLine("artgen: the frames of " + entry.path + " do not fit one atlas picture");
    return false;
  }
  const fs::path picture = fs::path(pack_) / entry.path;
  // The description is written only once the sheet is, and refers to it by file name without
  // folders.
  return writePng(picture, packed->sheet) &&
         writeText(fs::path(data_) / "descriptions" / (entry.description + ".xml"),
                   atlas::atlasDescriptionXml(*packed, picture.filename().string()));
}

}  // namespace artgen
