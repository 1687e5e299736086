#include "game/pages/look/LookLoads.h"

#include "engine/bitmap/ColorTransform.h"
#include "game/core/Face.h"

namespace game {
namespace {

void tint(engine::Bitmap& bitmap, std::optional<int> row) {
  if (row && !bitmap.empty()) engine::applyColorTransform(bitmap, Face::ctrans(*row));
}

}  // namespace

void loadTexture(LoadChain& chain, const std::string& path, engine::TexturePtr& into, std::optional<int> tintRow) {
  chain.load(path, [&into, tintRow](engine::Bitmap& bitmap) {
    tint(bitmap, tintRow);
    into = LoadChain::texture(bitmap);
  });
}

void loadAtlas(LoadChain& chain, const look::LookFile& file, engine::TextureAtlasPtr& into,
               std::optional<int> tintRow) {
  chain.load(file.path, [&into, tintRow, description = file.description](engine::Bitmap& bitmap) {
    tint(bitmap, tintRow);
    into = LoadChain::atlas(bitmap, description);
  });
}

bool hasPixels(const engine::TexturePtr& texture) { return texture && texture->width() > 0; }

}  // namespace game
