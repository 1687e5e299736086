/*
 * Cuts one picture into named frames and finds them again by name. The constructor does all the
 * parsing: each SubTexture element with a name becomes a sub-texture of the shared picture, stored
 * in a map that no later call changes. getTextures takes its list from getNames, so for the same
 * prefix the two results match index by index.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool lessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

TextureAtlas::TextureAtlas(TexturePtr texture, const pugi::xml_document& description)
    : texture_(std::move(texture)) {
  const double scale = texture_->scale();
  for (pugi::xml_node sub : description.child("TextureAtlas").children("SubTexture")) {
    const std::string name = sub.attribute("name").as_string();
    if (name.empty()) continue;
    // With a scale of 2, x="100" and width="64" become 50 and 32. A missing attribute reads as 0.
    const Rect region{sub.attribute("x").as_double() / scale, sub.attribute("y").as_double() / scale,
                      sub.attribute("width").as_double() / scale,
                      sub.attribute("height").as_double() / scale};
    std::optional<Rect> frame;
    // Both sizes must be given for a frame to count as trimmed; a missing frameX or frameY then
    // reads as 0.
    if (sub.attribute("frameWidth") && sub.attribute("frameHeight")) {
      frame = Rect{sub.attribute("frameX").as_double() / scale, sub.attribute("frameY").as_double() / scale,
                   sub.attribute("frameWidth").as_double() / scale,
                   sub.attribute("frameHeight").as_double() / scale};
    }
    // When a name occurs twice, the later element replaces the earlier one.
    frames_[name] = Texture::subTexture(texture_, region, frame);
  }
}

TexturePtr TextureAtlas::getTexture(const std::string& name) const {
  auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : found->second;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
  std::vector<std::string> names;
  for (const auto& [name, frame] : frames_) {
    if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
  }
  // The map yields names in byte order and the sort is stable, so names that differ only in case
  // keep that order: "Ab" before "ab".
  std::stable_sort(names.begin(), names.end(), lessIgnoringCase);
  return names;
}

std::vector<TexturePtr> TextureAtlas::getTextures(const std::string& prefix) const {
  std::vector<TexturePtr> textures;
  for (const std::string& name : getNames(prefix)) textures.push_back(frames_.at(name));
  return textures;
}

void TextureAtlas::dispose() { texture_->dispose(); }

}  // namespace engine
