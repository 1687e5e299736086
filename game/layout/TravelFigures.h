#pragma once
// Where the travel page puts each character's pictures, in page units: the
// top-left corner of the body, the hand layers, the outfit and the
// accessory. The travel page shows the pictures there, and the art generator
// draws each picture (assetTravel) so that its figure lines up at the same
// corner, so the body, hands, outfit and accessory join where they are shown.

#include <array>

#include "engine/geom/Rect.h"

namespace game::layout {

struct TravelFigure {
  engine::Point body, hand, outfit, accessory;
};

inline constexpr TravelFigure kTivanaTravel{{56.75, 192.45}, {39.35, 510.7}, {69.1, 460.45}, {337, 369.65}};
inline constexpr TravelFigure kZuliTravel{{167.15, 190.6}, {273.2, 442.05}, {4.2, 473.3}, {256.2, 368}};

// Character 1 or 2.
inline constexpr const TravelFigure& travelFigure(int character) {
  return character == 2 ? kZuliTravel : kTivanaTravel;
}

// Character 2's second hand, at every destination (character 1's second hand
// layer sits where her first one does).
inline constexpr engine::Point kZuliSecondHand{171.05, 531.3};

// At destination 6 the accessory is worn on the head, and character 1's outfit moves left.
inline constexpr int kHeadwearDestination = 6;
inline constexpr double kTivanaHeadwearOutfitShift = -41;
inline constexpr std::array<engine::Point, 2> kHeadwearMove{{{-140, -406}, {-147, -407}}};

// The outfit's corner at a destination 1..10.
inline constexpr engine::Point outfitAt(int character, int destination) {
  engine::Point at = travelFigure(character).outfit;
  if (character == 1 && destination == kHeadwearDestination) at.x += kTivanaHeadwearOutfitShift;
  return at;
}

// The accessory's corner at a destination 1..10.
inline constexpr engine::Point accessoryAt(int character, int destination) {
  engine::Point at = travelFigure(character).accessory;
  if (destination == kHeadwearDestination) {
    const engine::Point& move = kHeadwearMove[character == 2 ? 1 : 0];
    at.x += move.x;
    at.y += move.y;
  }
  return at;
}

}  // namespace game::layout
