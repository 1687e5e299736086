#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/bitmap/Bitmap.h"

namespace atlas {

// One named picture that goes into an atlas.
struct NamedFrame {
  std::string name;
  engine::Bitmap image;
};

// Where one frame lies in the atlas picture. (x, y, width, height) is the kept
// box; frameX/frameY (zero or negative) and frameWidth/frameHeight restore the
// untrimmed frame around it.
struct SubTexture {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool trimmed = false;
  int frameX = 0;
  int frameY = 0;
  int frameWidth = 0;
  int frameHeight = 0;
};

struct PackedAtlas {
  engine::Bitmap sheet;
  std::vector<SubTexture> subTextures;  // in the order the frames were given
};

constexpr int kMaxAtlasSide = 2048;

// Packs the frames into one picture with power-of-two sides of at most
// maxSide: transparent margins are trimmed, and frames whose visible pixels are
// identical share one rectangle. Nothing when the frames do not fit.
std::optional<PackedAtlas> packAtlas(const std::vector<NamedFrame>& frames,
                                     int maxSide = kMaxAtlasSide);

// The sub-texture description the game reads, naming the atlas picture.
std::string atlasDescriptionXml(const PackedAtlas& atlas, const std::string& imagePath);

}  // namespace atlas
