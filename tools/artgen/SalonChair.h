#pragma once
#include "tools/artgen/Catalog.h"
#include "tools/artgen/Character.h"

namespace artgen {

// The hair and hair-colour pages show the character at 0.55 of the close-up,
// sitting in the salon chair under a cape.
PageMap hairPageMap(Who who);
// Adds the frames both pages' atlases share: the two bodies, the cape and
// chair front, and the tool bar.
void addSalonChairFrames(AtlasEntry& atlas);
// The salon behind the hair and colour pages.
void drawSalonBackdrop(Canvas& c);

}  // namespace artgen
