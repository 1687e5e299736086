/*
 * Works out where the travel page's pictures go and what its files are called, from a character
 * and a destination. Each character has a table of base positions, and the functions add the
 * shifts of single destinations to a copy, so the tables never change.
 */
#include "game/pages/travel/TravelLayout.h"

#include "game/core/SharedState.h"

namespace game::travel {
namespace {

constexpr double kNamedStyleScale = 0.525;
constexpr int kOwnHandDestination = 5;
constexpr int kHeadwearDestination = 6;
constexpr double kTivanaHeadwearOutfitShift = -41;

const TravelLayout kTivana{{56.75, 192.45}, {39.35, 510.7}, {69.1, 460.45}, {337, 369.65}, {85, 1},
                           {{83.53, -1.86}, kGroupScale, {185.78, 101.61}, kNamedStyleScale}};
const TravelLayout kZuli{{167.15, 190.6}, {273.2, 442.05}, {4.2, 473.3}, {256.2, 368}, {2, -1},
                         {{1.53, -1.86}, kGroupScale, {103.78, 100.61}, kNamedStyleScale}};

// At destination 6 the accessory is worn on the head.
const engine::Point kHeadwearMove[2] = {{-140, -406}, {-147, -407}};

std::string number(int n) { return std::to_string(n); }

}  // namespace

const TravelLayout& travelLayout(int character) { return character == 2 ? kZuli : kTivana; }

// At destination 6 character 1's outfit moves left from x 69.1 to 28.1; character 2's stays at
// 4.2.
engine::Point outfitAt(int character, int destination) {
  engine::Point at = travelLayout(character).outfit;
  if (character == 1 && destination == kHeadwearDestination) at.x += kTivanaHeadwearOutfitShift;
  return at;
}

// For character 2 at destination 6 the accessory goes from (256.2, 368) to (109.2, -39), just
// above the page's top edge.
engine::Point accessoryAt(int character, int destination) {
  engine::Point at = travelLayout(character).accessory;
  if (destination == kHeadwearDestination) {
    const engine::Point& move = kHeadwearMove[character == 2 ? 1 : 0];
    at.x += move.x;
    at.y += move.y;
  }
  return at;
}

bool raisesSecondHand(int character, int destination) {
  return character == 1 && destination == kOwnHandDestination;
}

// Destinations count from 1 and stravel from 0, hence the minus one. The caller must pass a valid
// destination, as the index is not checked.
std::string destinationMusic(int destination) { return "travel" + number(state().stravel[destination - 1]); }

look::LookFile backdropFile(int destination) { return {"assetTravel/travel" + number(destination) + ".png", ""}; }
look::LookFile outfitFile(int character, int destination) {
  return {"assetTravel/cha" + number(character) + "shirt" + number(destination) + ".png", ""};
}
look::LookFile accessoryFile(int character, int destination) {
  return {"assetTravel/cha" + number(character) + "earring" + number(destination) + ".png", ""};
}
// Character 2 gives the picture "assetTravel/cha2Travel.png" and the frame list "cha2TravelXML".
look::LookFile characterFile(int character) {
  const std::string name = "cha" + number(character) + "Travel";
  return {"assetTravel/" + name + ".png", name + "XML"};
}

}  // namespace game::travel
