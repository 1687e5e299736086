#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bitmap/Bitmap.h"
#include "engine/render/TextureAtlas.h"

namespace testkit {

// A picture split into a left and a right half of two colours (0xAARRGGBB),
// so placement and mirroring can be read from pixels.
engine::Bitmap twoToneBitmap(int width, int height, uint32_t leftArgb, uint32_t rightArgb);

// An atlas of solid frames laid out in a row, one per name, each `size` square.
engine::TextureAtlasPtr solidFrameAtlas(const std::vector<std::string>& names, int size = 4,
                                        uint32_t argb = 0xFFFFFFFF);

}  // namespace testkit
