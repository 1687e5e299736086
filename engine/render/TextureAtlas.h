#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/render/Texture.h"

namespace engine {

// One picture holding many named frames, described by SubTexture elements
// (name, x, y, width, height in pixels; frameX, frameY, frameWidth,
// frameHeight for trimmed frames). Pixel values are divided by the picture's
// scale factor. Freeing the atlas frees its picture.
class TextureAtlas {
 public:
  TextureAtlas(TexturePtr texture, const pugi::xml_document& description);
  ~TextureAtlas() = default;

  // The frame with exactly this name, or null.
  TexturePtr getTexture(const std::string& name) const;
  // Every frame whose name starts with `prefix`, in name order ignoring case.
  std::vector<TexturePtr> getTextures(const std::string& prefix = "") const;
  std::vector<std::string> getNames(const std::string& prefix = "") const;

  const TexturePtr& texture() const { return texture_; }
  void dispose();

 private:
  TexturePtr texture_;
  std::map<std::string, TexturePtr> frames_;
};

using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

}  // namespace engine
