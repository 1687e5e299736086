#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/CharacterLook.h"
#include "game/core/LoadChain.h"
#include "game/pages/look/LookNames.h"

namespace game {

// The request for a picture, tinted with a colour-table row when given one
// (a hair picture), as the loads below ask for it and a page expects it.
engine::PictureRequest tintedPicture(const std::string& path, std::optional<int> tintRow = std::nullopt);

// A character's face as the hair and colour pages load it: both eyes (the
// same file or not), lash, mouth, cheek and eyeshadow.
std::vector<engine::PictureRequest> facePictures(int character, const CharacterLook& look);

// The stored hair in its colour: the named style's picture, or the free cut's head and side.
std::vector<engine::PictureRequest> hairPictures(const CharacterLook& look);

// Steps of a page's load chain that fill one picture the page owns: a plain
// texture, or an atlas with the file's built-in description. A hair picture
// is tinted with its colour-table row before it becomes a texture.
void loadTexture(LoadChain& chain, const std::string& path, engine::TexturePtr& into,
                 std::optional<int> tintRow = std::nullopt);
void loadRequestedTexture(LoadChain& chain, const engine::PictureRequest& picture, engine::TexturePtr& into);
void loadAtlas(LoadChain& chain, const look::LookFile& file, engine::TextureAtlasPtr& into,
               std::optional<int> tintRow = std::nullopt);

// True when the picture holds pixels (a file that failed to load gives none).
bool hasPixels(const engine::TexturePtr& texture);

}  // namespace game
