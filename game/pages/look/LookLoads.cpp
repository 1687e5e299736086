/*
 * Builds the picture requests for a character's face and hair, and the load steps that turn
 * finished bitmaps into textures or atlases. Hair lists and loads both go through tintedPicture,
 * so a picture asked for ahead and one loaded later carry the same path and tint.
 */
#include "game/pages/look/LookLoads.h"

#include "game/core/Face.h"

namespace game {

engine::PictureRequest tintedPicture(const std::string& path, std::optional<int> tintRow) {
  if (!tintRow) return {path};
  return {path, Face::ctrans(*tintRow)};
}

std::vector<engine::PictureRequest> facePictures(int character, const CharacterLook& look) {
  const int c = character;
  std::vector<engine::PictureRequest> pictures;
  for (const look::LookFile& file : {look::eyeFile(c, look.eyel), look::eyeFile(c, look.eyer), look::lashFile(c),
                                     look::mouthFile(c, look.mouth), look::cheekFile(c), look::eyeshadowFile(c)}) {
    pictures.push_back(file.path);
  }
  return pictures;
}

std::vector<engine::PictureRequest> hairPictures(const CharacterLook& look) {
  const int tint = look::hairTintRow(look);
  if (!look::isFreeCut(look)) return {tintedPicture(look::namedStyleFile(look.hair[0]).path, tint)};
  return {tintedPicture(look::cutHairHeadFile().path, tint), tintedPicture(look::cutHairSideFile().path, tint)};
}

void loadTexture(LoadChain& chain, const std::string& path, engine::TexturePtr& into, std::optional<int> tintRow) {
  loadRequestedTexture(chain, tintedPicture(path, tintRow), into);
}

void loadRequestedTexture(LoadChain& chain, const engine::PictureRequest& picture, engine::TexturePtr& into) {
  // The callback keeps a reference to the caller's pointer, so that pointer must stay in place
  // until the load ends or is cancelled.
  chain.load(picture, [&into](engine::Bitmap& bitmap) { into = LoadChain::texture(bitmap); });
}

void loadAtlas(LoadChain& chain, const look::LookFile& file, engine::TextureAtlasPtr& into,
               std::optional<int> tintRow) {
  // The description is copied into the callback because file may be a temporary, such as
  // look::cheekFile returns, that is gone when the bitmap arrives.
  chain.load(tintedPicture(file.path, tintRow), [&into, description = file.description](engine::Bitmap& bitmap) {
    into = LoadChain::atlas(bitmap, description);
  });
}

bool hasPixels(const engine::TexturePtr& texture) { return texture && texture->width() > 0; }

}  // namespace game
