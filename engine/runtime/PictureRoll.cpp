/*
 * Saves bitmaps as numbered PNG files in a configurable folder. The file work happens inside
 * addBitmap, on the calling thread; savePicture gives back a reason or an empty string, and that
 * string decides both the log line and which callback the posted task runs.
 */
#include "engine/runtime/PictureRoll.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/bitmap/PngFile.h"
#include "engine/core/Log.h"
#include "engine/runtime/ConfigurableFolder.h"
#include "engine/runtime/Folders.h"
#include "engine/time/PlatformTime.h"

namespace engine {
namespace {

ConfigurableFolder& rollFolder() {
  static ConfigurableFolder folder("TIVANA_PICTURES_DIR", [] {
    const std::string pictures = userPicturesFolder();
    // An unknown pictures folder stays empty instead of turning into "/Tivana Rudod" at the root
    // of the file system; isSupported() tests for empty.
    return pictures.empty() ? pictures : pictures + "/Tivana Rudod";
  });
  return folder;
}

// Claims the first free "Tivana Rudod NNNN.png" of the folder by creating
// it empty; creating with O_EXCL never takes a name that exists.
std::string claimNewFileName(const std::string& folder) {
  for (int n = 1; n < 100000; ++n) {
    char name[32];
    // With n = 7 this gives "/Tivana Rudod 0007.png". From 10000 on the number takes five digits,
    // 24 bytes with the terminator, which still fits.
    std::snprintf(name, sizeof name, "/Tivana Rudod %04d.png", n);
    const std::string path = folder + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    // Only a taken name is worth trying the next number; another error, such as a denied
    // permission, ends the search.
    if (errno != EEXIST) return {};
  }
  return {};
}

// Writes the picture; the reason it failed, or empty.
std::string savePicture(const Bitmap& bitmap) {
  if (bitmap.empty()) return "the picture is empty";
  const std::string folder = PictureRoll::folder();
  if (!makeFolders(folder)) return "cannot create the folder " + folder;
  const std::string path = claimNewFileName(folder);
  if (path.empty()) return "cannot create a new file in " + folder;
  // The name was claimed with an empty file, so a failed write removes it rather than leave a
  // broken picture behind.
  if (!writePngFile(path, bitmap)) {
    ::unlink(path.c_str());
    return "cannot write " + path;
  }
  return {};
}

}  // namespace

std::string PictureRoll::folder() { return rollFolder().path(); }

void PictureRoll::setFolder(std::string folder) { rollFolder().set(std::move(folder)); }

bool PictureRoll::isSupported() { return !folder().empty(); }

void PictureRoll::addBitmap(const Bitmap& bitmap, Done onComplete, Failed onError) {
  const std::string problem = savePicture(bitmap);
  if (!problem.empty()) logLine("picture roll: " + problem);
  // The task owns the callbacks and the reason but not the bitmap, which need not outlive this
  // call.
  platformTime().post([problem, onComplete = std::move(onComplete), onError = std::move(onError)] {
    if (problem.empty()) {
      if (onComplete) onComplete();
    } else if (onError) {
      onError(problem);
    }
  });
}

}  // namespace engine
