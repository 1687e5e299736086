#pragma once
#include <string>

namespace game {

// Whether an SDL video driver shows anything to a player: "offscreen" and
// "dummy" draw nowhere, and no driver at all is no display.
bool driverShowsPictures(const char* driver);

// Says why the game cannot start: one line on standard error and, for the
// windowed game where a display exists, the same reason in a message box
// that waits for the player to close it (a desktop launcher shows no
// standard error). Headless it shows nothing and returns at once.
void sayCannotStart(const std::string& reason, bool windowed);

}  // namespace game
