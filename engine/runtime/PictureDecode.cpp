/*
 * Workers decode a file into a bitmap or a problem text, then tint and premultiply it; the main
 * thread logs the problem and runs the load's callback at delivery.
 */
#include "engine/runtime/PictureDecode.h"

#include <mutex>

#include "engine/bitmap/PngFile.h"
#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::mutex gWatchMutex;
std::function<void(const std::string&)> gWatch;

void watchDecode(const std::string& file) {
  // Copied under the lock but called outside it, so a watch that blocks one decode holds up
  // neither other workers nor setPictureDecodeWatch.
  std::function<void(const std::string&)> watch;
  {
    std::lock_guard<std::mutex> lock(gWatchMutex);
    watch = gWatch;
  }
  if (watch) watch(file);
}

}  // namespace

DecodedPicture decodePictureFile(const std::string& file) {
  watchDecode(file);
  const auto bytes = readFileBytes(file);
  if (!bytes) return {Bitmap(), "missing or unreadable"};
  auto bitmap = decodePng(*bytes);
  if (!bitmap) return {Bitmap(), "not a readable PNG"};
  return {std::move(*bitmap), ""};
}

void prepareForUpload(Bitmap& bitmap, const std::optional<ColorTransform>& tint) {
  if (bitmap.empty()) return;
  if (tint) applyColorTransform(bitmap, *tint);
  bitmap.premultiply();
}

void deliverPicture(const std::shared_ptr<PictureLoad::State>& state, DecodedPicture decoded) {
  if (!decoded.problem.empty()) {
    logLine("picture \"" + state->relativePath + "\": " + decoded.problem + "; using an empty picture");
  }
  if (state->cancelled) return;
  state->delivered = true;
  // Moved to a local so that what the callback captured is freed on return, even while a handle
  // still keeps the state alive.
  auto done = std::move(state->done);
  done(std::move(decoded.bitmap));
}

void setPictureDecodeWatch(std::function<void(const std::string& file)> watch) {
  std::lock_guard<std::mutex> lock(gWatchMutex);
  gWatch = std::move(watch);
}

}  // namespace engine
