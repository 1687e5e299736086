/*
 * Looks up where the travel page draws each character and which music and picture files belong to
 * a destination. The two layouts are fixed tables, while the file names are put together from the
 * character and destination numbers, which callers must keep in range.
 */
#include "game/pages/travel/TravelLayout.h"

#include "game/core/SharedState.h"

namespace game::travel {
namespace {

constexpr double kNamedStyleScale = 0.525;
constexpr int kOwnHandDestination = 5;

const TravelLayout kTivana{layout::kTivanaTravel, {85, 1},
                           {{83.53, -1.86}, kGroupScale, {185.78, 101.61}, kNamedStyleScale}};
const TravelLayout kZuli{layout::kZuliTravel, {2, -1}, {{1.53, -1.86}, kGroupScale, {103.78, 100.61}, kNamedStyleScale}};

std::string number(int n) { return std::to_string(n); }

}  // namespace

// Any number but 2 gets the layout of character 1.
const TravelLayout& travelLayout(int character) { return character == 2 ? kZuli : kTivana; }

bool raisesSecondHand(int character, int destination) {
  return character == 1 && destination == kOwnHandDestination;
}

// The list counts from 0 and destinations from 1, so destination 1 reads stravel[0].
std::string destinationMusic(int destination) { return "travel" + number(state().stravel[destination - 1]); }

look::LookFile backdropFile(int destination) { return {"assetTravel/travel" + number(destination) + ".png", ""}; }
look::LookFile outfitFile(int character, int destination) {
  return {"assetTravel/cha" + number(character) + "shirt" + number(destination) + ".png", ""};
}
look::LookFile accessoryFile(int character, int destination) {
  return {"assetTravel/cha" + number(character) + "earring" + number(destination) + ".png", ""};
}
// Character 2 gives "assetTravel/cha2Travel.png" with "cha2TravelXML".
look::LookFile characterFile(int character) {
  const std::string name = "cha" + number(character) + "Travel";
  return {"assetTravel/" + name + ".png", name + "XML"};
}

}  // namespace game::travel
