#pragma once
#include <memory>
#include <vector>

#include "engine/runtime/FileLoader.h"
#include "engine/runtime/PictureRequest.h"

namespace engine {

// Pictures their owner says it will load soon, decoded ahead of their loads
// on the picture workers (several at once, finishing in any order), tinted
// and premultiplied there too. A load of an expected picture takes its decode,
// finished or on its way; any other load is a plain FileLoader::loadPicture.
// Each file is read and decoded once, however many expected pictures (tinted
// or not) come from it. What a load's owner sees is what FileLoader gives:
// the same delivery on the main thread, the same log line for a missing file
// at the same moment, the same cancel rules. Main thread only.
class PicturesAhead {
 public:
  PicturesAhead() = default;
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;
  // Drops what is still expected.
  ~PicturesAhead();

  // Starts decoding the pictures, in the order given. A request twice is
  // two pictures, for two loads. A path the asset root refuses is left to its load.
  void expect(const std::vector<PictureRequest>& requests);
  // Loads a picture: the first expected one equal to the request, else from its file now.
  PictureLoad load(const PictureRequest& request, FileLoader::PictureDone done);
  // Forgets the expected pictures no load has taken: decodes not yet
  // started never run, finished ones are freed.
  void drop();

  // Expected pictures no load has taken yet.
  int waiting() const { return static_cast<int>(slots_.size()); }

  struct Slot;

 private:
  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
