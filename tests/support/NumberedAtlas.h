#pragma once
#include <string>
#include <vector>

#include "engine/render/TextureAtlas.h"

namespace uitest {

// "prefix00", "prefix01", ... for `count` frames.
std::vector<std::string> numberedNames(const std::string& prefix, int count);
// An atlas of `count` solid square frames named as numberedNames gives.
engine::TextureAtlasPtr numberedAtlas(const std::string& prefix, int count, int size = 4,
                                      uint32_t argb = 0xFFFFFFFF);

}  // namespace uitest
