#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/bitmap/ColorTransform.h"
#include "tools/drawing/Canvas.h"

namespace artgen {

// Draws one state of a button: the up picture, or the visibly pressed copy.
using DrawButton = std::function<void(Canvas&, bool pressed)>;
// Draws frame `index` of a clip of `count` frames.
using DrawClipFrame = std::function<void(Canvas&, int index, int count)>;

// A picture the game loads as a whole, at its path under the pack folder.
struct PictureEntry {
  std::string path;
  int width;
  int height;
  Draw draw;
};

struct FrameEntry {
  std::string name;
  int width;
  int height;
  Draw draw;
};

// An atlas picture and its named frames, in the order they are described.
struct AtlasEntry {
  std::string path;
  std::string description;
  std::vector<FrameEntry> frames;
  // A colour change applied to every drawn frame, as the game tints bitmaps.
  engine::ColorTransform tint;

  AtlasEntry& frame(const std::string& name, int width, int height, Draw draw);
  // The up frame under `name` and its pressed copy under name + "b".
  AtlasEntry& button(const std::string& name, int width, int height, DrawButton draw);
  // Frames prefix0000, prefix0001, ...: zero-padded so that name order is
  // frame order.
  AtlasEntry& clip(const std::string& prefix, int count, int width, int height, DrawClipFrame draw);
};

// Everything the art generator makes: the pack's pictures and atlases, and the
// pictures built into the program itself.
class Catalog {
 public:
  void picture(const std::string& path, int width, int height, Draw draw);
  AtlasEntry& atlas(const std::string& path);
  void builtInPicture(const std::string& name, int width, int height, Draw draw);

  const std::deque<PictureEntry>& pictures() const { return pictures_; }
  const std::deque<AtlasEntry>& atlases() const { return atlases_; }
  const std::deque<PictureEntry>& builtInPictures() const { return builtIn_; }

 private:
  std::deque<PictureEntry> pictures_;
  std::deque<AtlasEntry> atlases_;
  std::deque<PictureEntry> builtIn_;
};

// "0" + n for n below 10: the two-digit numbers of frame and file names.
std::string twoDigits(int n);

}  // namespace artgen
