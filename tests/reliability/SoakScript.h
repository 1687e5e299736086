#pragma once
#include <cstdint>
#include <string>

namespace reliability {

// A random scenario of play from a seed: taps anywhere on the stage and on
// the menu's buttons, drags, finger runs, the back key, trips to the
// background and waits, one line (one event) each, on a 768 x 1024 stage.
// It names no page, so every page the game has is reached the same way.
// The same seed gives the same script. Every so often it prints the page
// shown ("page=..."), and it ends by going back to the title.
std::string soakScript(uint64_t seed, int events);

// The lines that end every soak script: close what may be open and go home.
std::string backToTheTitle();

}  // namespace reliability
