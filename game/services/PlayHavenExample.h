#pragma once
#include <string>

namespace game {

// The cross-promotion service's wrapper. No client of that service exists
// on a desktop, so it stays inert: it says so once in the log when it is
// made, and a placement request is only logged.
class PlayHavenExample {
 public:
  PlayHavenExample();
  bool isSupported() const { return false; }
  // Asks for the content of a placement, to be shown at once.
  void showTestPlacement(const std::string& placement);
};

// The game's wrapper, made on first use (the shell makes it first of all).
PlayHavenExample& playHaven();

}  // namespace game
