/*
 * Loads pictures through the background worker and reads other files at once on the calling
 * thread. A load's handle, its worker job and its posted completion share one State, so the job
 * can outlive the handle. Cancelling marks that State but does not stop a decode under way.
 */
#include "engine/runtime/FileLoader.h"

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"
#include "engine/runtime/AssetPath.h"
#include "engine/runtime/BackgroundWorker.h"
#include "engine/runtime/PictureDecode.h"
#include "engine/time/PlatformTime.h"

namespace engine {

PictureLoad::PictureLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

PictureLoad& PictureLoad::operator=(PictureLoad&& other) noexcept {
  if (this != &other) {
    // The load held so far is cancelled before its State is replaced; the self check keeps a
    // self-move from cancelling its own load.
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

PictureLoad FileLoader::loadPicture(const PictureRequest& request, PictureDone done) {
  auto state = std::make_shared<PictureLoad::State>();
  state->relativePath = request.path;
  state->done = std::move(done);
  // Resolved before the job is queued, so the worker gets a finished path and never reads the
  // asset root, which belongs to the main thread.
  const auto path = resolveAssetPath(request.path);
  if (!path) {
    // resolveAssetPath has said why; the owner still gets its empty picture.
    platformTime().post([state] { deliverPicture(state, DecodedPicture{}); });
    return PictureLoad(state);
  }
  runInBackground([state, file = *path, tint = request.tint] {
    auto decoded = decodePictureFile(file);
    prepareForUpload(decoded.bitmap, tint);
    // The lambda is mutable because std::move on a const capture would copy the picture instead of
    // moving it.
    platformTime().post([state, decoded = std::move(decoded)]() mutable {
      deliverPicture(state, std::move(decoded));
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
