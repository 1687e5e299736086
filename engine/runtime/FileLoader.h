#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bitmap/Bitmap.h"
#include "engine/runtime/PictureRequest.h"

namespace engine {

// One picture load in flight. Cancelling it, or destroying the handle, means
// its completion never runs, even when the decode has already finished.
class PictureLoad {
 public:
  struct State;

  PictureLoad() = default;
  explicit PictureLoad(std::shared_ptr<State> state);
  PictureLoad(PictureLoad&&) noexcept = default;
  PictureLoad& operator=(PictureLoad&& other) noexcept;
  PictureLoad(const PictureLoad&) = delete;
  PictureLoad& operator=(const PictureLoad&) = delete;
  ~PictureLoad();

  void cancel();
  // True from the start until the completion has run or the load was cancelled.
  bool pending() const;

 private:
  std::shared_ptr<State> state_;
};

// Reads the game's files, by paths relative to the asset root (AssetPath.h).
class FileLoader {
 public:
  using PictureDone = std::function<void(Bitmap)>;

  // Reads and decodes a PNG off the main thread, tints it when asked and
  // premultiplies it in place for the upload (Bitmap.h), then hands
  // the bitmap to `done` on the main thread, at a later platformTime().advance.
  // Loads finish in the order they were started. A missing or damaged file
  // gets one log line naming it, then `done` with an empty bitmap.
  static PictureLoad loadPicture(const PictureRequest& request, PictureDone done);

  // The bytes of a file, read at once; nothing (and one log line) when it cannot be read.
  static std::optional<std::vector<uint8_t>> readBytes(const std::string& relativePath);

  // Waits until every decode started so far has finished; their completions
  // then run at the next platformTime().advance(0).
  static void waitIdle();
};

}  // namespace engine
