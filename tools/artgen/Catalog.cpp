/*
 * Collects what to draw without drawing it: each entry keeps a name or path, a size and a callback
 * that takes the canvas later. The atlas methods return the entry so that calls chain, and button
 * and clip both come down to frame.
 */
#include "tools/artgen/Catalog.h"

#include <cstdio>

#include "tools/artgen/DescriptionName.h"

namespace artgen {

AtlasEntry& AtlasEntry::frame(const std::string& name, int width, int height, Draw draw) {
  frames.push_back({name, width, height, std::move(draw)});
  return *this;
}

AtlasEntry& AtlasEntry::button(const std::string& name, int width, int height, DrawButton draw) {
  frame(name, width, height, [draw](Canvas& c) { draw(c, false); });
  return frame(name + "b", width, height, [draw](Canvas& c) { draw(c, true); });
}

AtlasEntry& AtlasEntry::clip(const std::string& prefix, int count, int width, int height,
                           DrawClipFrame draw) {
  for (int i = 0; i < count; ++i) {
    char index[16];
    std::snprintf(index, sizeof index, "%04d", i);
    // Captured by value, since the stored callback outlives this loop and its variables.
    frame(prefix + index, width, height, [draw, i, count](Canvas& c) { draw(c, i, count); });
  }
  return *this;
}

void Catalog::picture(const std::string& path, int width, int height, Draw draw) {
  pictures_.push_back({path, width, height, std::move(draw)});
}

AtlasEntry& Catalog::atlas(const std::string& path) {
  atlases_.push_back({path, descriptionNameFor(path), {}, {}});
  // Adding to the end of a deque leaves this reference valid when further atlases follow; a vector
  // could move its entries.
  return atlases_.back();
}

void Catalog::builtInPicture(const std::string& name, int width, int height, Draw draw) {
  builtIn_.push_back({name, width, height, std::move(draw)});
}

std::string twoDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

}  // namespace artgen
