/*
 * Makes atlases of identical solid frames whose names carry a running number, for tests that need
 * frames by name.
 */
#include "tests/support/NumberedAtlas.h"

#include "tests/support/TestPictures.h"

namespace uitest {

std::vector<std::string> numberedNames(const std::string& prefix, int count) {
  std::vector<std::string> names;
  // Numbers below 10 get a leading zero, so 9 becomes "09" while 10 stays as it is.
  for (int i = 0; i < count; ++i) names.push_back(prefix + (i < 10 ? "0" : "") + std::to_string(i));
  return names;
}

engine::TextureAtlasPtr numberedAtlas(const std::string& prefix, int count, int size, uint32_t argb) {
  return testkit::solidFrameAtlas(numberedNames(prefix, count), size, argb);
}

}  // namespace uitest
