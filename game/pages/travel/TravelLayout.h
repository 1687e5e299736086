#pragma once
#include <string>

#include "engine/geom/Rect.h"
#include "game/layout/TravelFigures.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/look/LookRenderer.h"

namespace game::travel {

// Where the travel page puts one character, in page units.
struct TravelLayout : layout::TravelFigure {
  engine::Point faceGroupAt;
  HairPlacement hair;
};
// Both groups of the look (face and free cut) are drawn at this scale.
inline constexpr double kGroupScale = 0.955;
using layout::kZuliSecondHand;
// Full-screen pictures sit this far above the page's top.
inline constexpr engine::Point kBackdropAt{0, -171};
inline constexpr int kDestinations = 10;

const TravelLayout& travelLayout(int character);

// The outfit and the accessory move at destination 6.
using layout::accessoryAt;
using layout::outfitAt;
// Character 1 holds her second hand up at destination 5.
bool raisesSecondHand(int character, int destination);

// "travel1" or "travel2": the music of a destination.
std::string destinationMusic(int destination);

// Files of a destination ("k" without a leading zero) and the character atlas.
look::LookFile backdropFile(int destination);
look::LookFile outfitFile(int character, int destination);
look::LookFile accessoryFile(int character, int destination);
look::LookFile characterFile(int character);  // frames "body", "hand", "hand2"

}  // namespace game::travel
