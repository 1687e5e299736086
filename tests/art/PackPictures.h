#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/bitmap/Bitmap.h"
#include "engine/render/TextureAtlas.h"
#include "tests/art/RequiredArt.h"

namespace arttest {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The size stored in a PNG file's header, without decoding it; nothing for a
// file that is missing or not a PNG.
std::optional<PixelSize> pngSize(const std::string& path);

// The atlas the game would build from a description and its picture, with a
// picture that holds only its size (no GPU needed).
std::shared_ptr<engine::TextureAtlas> sizeOnlyAtlas(const DescriptionNeed& need);

// One untrimmed frame of a decoded atlas picture, cut out as the game shows it.
engine::Bitmap frameBitmap(const engine::Bitmap& atlasPicture, const engine::Texture& frame);

// The game's need of the atlas description `name`; throws for a name the game
// never asks for.
const DescriptionNeed& describedNeed(const std::string& name);
// A plain picture of the pack, decoded; empty when it is missing.
engine::Bitmap packPicture(const std::string& relative);
// The frame `frame` of the atlas described by `description`, cut out of the
// pack's picture; empty when either is missing.
engine::Bitmap packFrame(const std::string& description, const std::string& frame);

// The free cut's two pictures, and the atlases the game makes of them.
struct CutHairPack {
  std::shared_ptr<engine::TextureAtlas> headAtlas;
  std::shared_ptr<engine::TextureAtlas> sideAtlas;
  engine::Bitmap headPicture;
  engine::Bitmap sidePicture;
};
CutHairPack cutHairPack();

}  // namespace arttest
