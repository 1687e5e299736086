#include "engine/runtime/FileLoader.h"


#include "engine/bitmap/PngFile.h"
#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"
#include "engine/runtime/AssetPath.h"
#include "engine/runtime/BackgroundWorker.h"
#include "engine/time/PlatformTime.h"

namespace engine {

// Shared by the handle, the worker and the delivery; `cancelled` and `done`
// are only read and written on the main thread.
struct PictureLoad::State {
  std::string relativePath;
  FileLoader::PictureDone done;
  bool cancelled = false;
  bool delivered = false;
};

namespace {

// The outcome of a decode, handed from the worker to the main thread.
struct Decoded {
  Bitmap bitmap;
  std::string problem;  // empty when the picture decoded
};

Decoded decodePictureFile(const std::string& path) {
  const auto bytes = readFileBytes(path);
  if (!bytes) return {Bitmap(), "missing or unreadable"};
  auto bitmap = decodePng(*bytes);
  if (!bitmap) return {Bitmap(), "not a readable PNG"};
  return {std::move(*bitmap), ""};
}

void deliver(const std::shared_ptr<PictureLoad::State>& state, Decoded decoded) {
  if (!decoded.problem.empty()) {
    logLine("picture \"" + state->relativePath + "\": " + decoded.problem + "; using an empty picture");
  }
  if (state->cancelled) return;
  state->delivered = true;
  auto done = std::move(state->done);
  done(std::move(decoded.bitmap));
}

}  // namespace

PictureLoad::PictureLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

PictureLoad& PictureLoad::operator=(PictureLoad&& other) noexcept {
  if (this != &other) {
    cancel();
    state_ = std::move(other.state_);
  }
  return *this;
}

PictureLoad::~PictureLoad() { cancel(); }

void PictureLoad::cancel() {
  if (!state_) return;
  state_->cancelled = true;
  state_->done = nullptr;
}

bool PictureLoad::pending() const { return state_ && !state_->cancelled && !state_->delivered; }

PictureLoad FileLoader::loadPicture(const std::string& relativePath, PictureDone done) {
  auto state = std::make_shared<PictureLoad::State>();
  state->relativePath = relativePath;
  state->done = std::move(done);
  const auto path = resolveAssetPath(relativePath);
  if (!path) {
    // resolveAssetPath has said why; the owner still gets its empty picture.
    platformTime().post([state] { deliver(state, Decoded{}); });
    return PictureLoad(state);
  }
  runInBackground([state, file = *path] {
    auto decoded = decodePictureFile(file);
    platformTime().post([state, decoded = std::move(decoded)]() mutable {
      deliver(state, std::move(decoded));
    });
  });
  return PictureLoad(state);
}

std::optional<std::vector<uint8_t>> FileLoader::readBytes(const std::string& relativePath) {
  const auto path = resolveAssetPath(relativePath);
  if (!path) return std::nullopt;
  auto bytes = readFileBytes(*path);
  if (!bytes) logLine("file \"" + relativePath + "\": missing or unreadable");
  return bytes;
}

void FileLoader::waitIdle() { waitForBackgroundWork(); }

}  // namespace engine
