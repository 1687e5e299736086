/*
 * Makes small in-memory pictures for tests: a two-colour bitmap, and an atlas whose XML
 * description is built to match its one-colour texture.
 */
#include "tests/support/TestPictures.h"

#include <pugixml.hpp>

namespace testkit {

engine::Bitmap twoToneBitmap(int width, int height, uint32_t leftArgb, uint32_t rightArgb) {
  engine::Bitmap bitmap(width, height, leftArgb);
  // One pixel holds the colour in the bitmap's own channel order, ready to copy.
  const engine::Bitmap right(1, 1, rightArgb);
  for (int y = 0; y < height; ++y) {
    // An odd width gives the right side the extra column: of 5, it takes x = 2..4.
    for (int x = width / 2; x < width; ++x) {
      for (int c = 0; c < 4; ++c) bitmap.pixel(x, y)[c] = right.pixel(0, 0)[c];
    }
  }
  return bitmap;
}

engine::TextureAtlasPtr solidFrameAtlas(const std::vector<std::string>& names, int size, uint32_t argb) {
  pugi::xml_document doc;
  auto root = doc.append_child("TextureAtlas");
  for (size_t i = 0; i < names.size(); ++i) {
    auto sub = root.append_child("SubTexture");
    sub.append_attribute("name") = names[i].c_str();
    sub.append_attribute("x") = static_cast<int>(i) * size;
    sub.append_attribute("y") = 0;
    sub.append_attribute("width") = size;
    sub.append_attribute("height") = size;
  }
  const int width = static_cast<int>(names.size()) * size;
  // An empty name list still gets a picture one pixel wide.
  return std::make_shared<engine::TextureAtlas>(
      engine::Texture::fromBitmap(engine::Bitmap(width > 0 ? width : 1, size, argb)), doc);
}

}  // namespace testkit
