#pragma once
#include <string>

#include "engine/text/AlphaMask.h"
#include "engine/text/TextFormat.h"

namespace engine {

// Lays UTF-8 text out in a box of `boxWidth` x `boxHeight` pixels and draws
// the glyph coverage. Lines break at line breaks and, where a line would be
// wider than the box, at spaces; each line is aligned on its own, the block of
// lines as a whole. Characters the named font has no glyph for (Thai in
// "Verdana") are drawn in runs of the Thai family. Runs are shaped by the font
// library (HarfBuzz) with their script set, so Thai marks sit on their bases.
// Whatever falls outside the box is cut off.
AlphaMask drawTextCoverage(const std::string& text, const TextFormat& format, int boxWidth, int boxHeight);

}  // namespace engine
