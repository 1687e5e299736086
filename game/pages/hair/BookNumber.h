#pragma once
#include <string>

#include "engine/display/Container.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/MyMovie.h"

namespace game::hair {

// One count of a recipe (0..5), drawn by the book atlas's "number" frames: a
// clip that is never played and shows the frame of its count, named `name`
// and standing at (point x - 13.5, point y + 1.8) on `parent`.
MyMoviePtr createNumber(const engine::TextureAtlas* bookAtlas, const std::string& name, engine::Point point,
                        int count, engine::Container& parent);

}  // namespace game::hair
