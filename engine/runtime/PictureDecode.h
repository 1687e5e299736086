#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/bitmap/Bitmap.h"
#include "engine/bitmap/ColorTransform.h"
#include "engine/runtime/FileLoader.h"

namespace engine {

// A picture's work off the main thread and its hand-over to the main thread,
// shared by FileLoader and PicturesAhead.

// One load's state, shared by its handle, its decode and its delivery. Read
// and written only on the main thread.
struct PictureLoad::State {
  std::string relativePath;
  FileLoader::PictureDone done;
  bool cancelled = false;
  bool delivered = false;
};

// The outcome of a decode.
struct DecodedPicture {
  Bitmap bitmap;
  std::string problem;  // empty when the picture decoded
};

// Reads and decodes a PNG file (a full path). On a worker thread.
DecodedPicture decodePictureFile(const std::string& file);
// The rest of a picture's work before its upload: the tint, then its colours
// premultiplied in place, so the picture stays one copy. On a worker thread.
void prepareForUpload(Bitmap& bitmap, const std::optional<ColorTransform>& tint);

// On the main thread: a problem's log line (naming the file), then the
// picture to the load's `done` unless the load was cancelled.
void deliverPicture(const std::shared_ptr<PictureLoad::State>& state, DecodedPicture decoded);

// Called on the decoding thread with each file's full path as its decode
// starts; tests watch (and hold back) decodes with it. Empty: nothing.
void setPictureDecodeWatch(std::function<void(const std::string& file)> watch);

}  // namespace engine
