#pragma once
#include <string>
#include <vector>

#include "engine/render/TextureAtlas.h"
#include "game/pages/look/LookRenderer.h"

namespace pagestest {

// prefix + four-digit index for frames first..first+count-1 ("EyeLAll0000").
std::vector<std::string> numberedFrames(const std::string& prefix, int count, int first = 0);
std::vector<std::string> joined(const std::vector<std::vector<std::string>>& lists);

// Small atlases of solid frames, one colour per atlas, holding every frame
// the look renderer asks for, `size` square each; clips get `clipFrames` frames.
game::FaceTextures fixtureFace(int clipFrames = 2, int size = 4);
game::HairTextures fixtureCutHair(int pieceFrames = 6, int size = 4);
engine::TextureAtlasPtr fixtureNails(int size = 4);
engine::TextureAtlasPtr fixtureDecorations(int size = 4);

}  // namespace pagestest
