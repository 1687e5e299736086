#pragma once
#include <functional>
#include <string>

namespace game {

// The cross-promotion placements that the hub, the title and the return to
// the game ask for. The shell, which owns the cross-promotion service, hands
// in how a placement is shown; until it does, a request is only logged.

// The placement for a draw in [0, 1): "anouncements_tivana_salon" when the
// integer 1..5 it gives is above 2, else `secondName`.
std::string placementOfDraw(const std::string& secondName, double draw);
// Draws the placement from the game's random source and asks for it.
void requestPlacement(const std::string& secondName);
// How a drawn placement is shown; empty goes back to logging only.
void setPlacementRequest(std::function<void(const std::string& placement)> request);

}  // namespace game
