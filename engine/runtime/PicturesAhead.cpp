#include "engine/runtime/PicturesAhead.h"

#include <atomic>
#include <map>
#include <mutex>

#include "engine/runtime/AssetPath.h"
#include "engine/runtime/BackgroundWorker.h"
#include "engine/runtime/PictureDecode.h"
#include "engine/time/PlatformTime.h"

namespace engine {

// One expected picture. A worker fills it; the main thread hands it to one
// load. Whichever comes second posts the delivery.
struct PicturesAhead::Slot {
  explicit Slot(PictureRequest request) : request(std::move(request)) {}

  const PictureRequest request;
  // Set on the main thread when the slot is forgotten untaken.
  std::atomic<bool> dropped{false};

  // Worker: the finished picture.
  void fill(DecodedPicture picture) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (load_) return post(std::move(load_), std::move(picture));
    if (dropped) return;
    picture_ = std::move(picture);
    filled_ = true;
  }
  // Main thread: the load that gets the picture.
  void handTo(std::shared_ptr<PictureLoad::State> load) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (filled_) return post(std::move(load), std::move(picture_));
    load_ = std::move(load);
  }
  // Main thread: frees a finished picture nobody took.
  void forget() {
    dropped = true;
    std::lock_guard<std::mutex> lock(mutex_);
    picture_ = DecodedPicture{};
  }

 private:
  static void post(std::shared_ptr<PictureLoad::State> load, DecodedPicture picture) {
    platformTime().post([load = std::move(load), picture = std::move(picture)]() mutable {
      deliverPicture(load, std::move(picture));
    });
  }

  std::mutex mutex_;
  bool filled_ = false;
  DecodedPicture picture_;
  std::shared_ptr<PictureLoad::State> load_;
};

namespace {

using SlotPtr = std::shared_ptr<PicturesAhead::Slot>;

// One file's decode for all the slots it fills; the last one gets the
// decoded pixels themselves, the others copies.
void decodeFor(const std::string& file, const std::vector<SlotPtr>& slots) {
  std::vector<SlotPtr> wanted;
  for (const auto& slot : slots) {
    if (!slot->dropped) wanted.push_back(slot);
  }
  if (wanted.empty()) return;
  DecodedPicture decoded = decodePictureFile(file);
  for (size_t i = 0; i < wanted.size(); ++i) {
    DecodedPicture picture = i + 1 < wanted.size() ? decoded : std::move(decoded);
    prepareForUpload(picture.bitmap, wanted[i]->request.tint);
    wanted[i]->fill(std::move(picture));
  }
}

}  // namespace

PicturesAhead::~PicturesAhead() { drop(); }

void PicturesAhead::expect(const std::vector<PictureRequest>& requests) {
  // Files in the order first asked for, each with its new slots.
  std::vector<std::pair<std::string, std::vector<SlotPtr>>> files;
  std::map<std::string, size_t> fileIndex;
  for (const PictureRequest& request : requests) {
    const auto file = resolveAssetPathQuietly(request.path);
    if (!file) continue;
    auto slot = std::make_shared<Slot>(request);
    slots_.push_back(slot);
    const auto [at, isNew] = fileIndex.try_emplace(*file, files.size());
    if (isNew) files.push_back({*file, {}});
    files[at->second].second.push_back(std::move(slot));
  }
  for (auto& [file, slots] : files) {
    runOnPictureWorkers([file = file, slots = std::move(slots)] { decodeFor(file, slots); });
  }
}

PictureLoad PicturesAhead::load(const PictureRequest& request, FileLoader::PictureDone done) {
  for (auto it = slots_.begin(); it != slots_.end(); ++it) {
    if (!((*it)->request == request)) continue;
    const SlotPtr slot = *it;
    slots_.erase(it);
    auto state = std::make_shared<PictureLoad::State>();
    state->relativePath = request.path;
    state->done = std::move(done);
    slot->handTo(state);
    return PictureLoad(state);
  }
  return FileLoader::loadPicture(request, std::move(done));
}

void PicturesAhead::drop() {
  for (const auto& slot : slots_) slot->forget();
  slots_.clear();
}

}  // namespace engine
