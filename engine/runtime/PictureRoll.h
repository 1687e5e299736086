#pragma once
#include <functional>
#include <string>

#include "engine/bitmap/Bitmap.h"

namespace engine {

// The device's picture roll: on a desktop, a folder of PNG files in the
// user's pictures folder.
class PictureRoll {
 public:
  // The folder: the value set by the program, else $TIVANA_PICTURES_DIR,
  // else the user's pictures folder (Folders.h) + "/Tivana Rudod".
  static std::string folder();
  static void setFolder(std::string folder);

  // Whether pictures can be added here (a folder is known).
  static bool isSupported();

  // Saves the bitmap as a new PNG file in the folder; an existing file is
  // never replaced. Exactly one of the callbacks runs, on the main thread at
  // the next platformTime().advance; an error also gets one log line.
  using Done = std::function<void()>;
  using Failed = std::function<void(const std::string& reason)>;
  static void addBitmap(const Bitmap& bitmap, Done onComplete, Failed onError);
};

}  // namespace engine
