#include "game/services/PlayHavenExample.h"

#include "engine/core/Log.h"

namespace game {

PlayHavenExample::PlayHavenExample() { engine::logLine("cross-promotion: not supported here"); }

void PlayHavenExample::showTestPlacement(const std::string& placement) {
  engine::logLine("cross-promotion: placement \"" + placement + "\" requested; nothing to show");
}

PlayHavenExample& playHaven() {
  static PlayHavenExample wrapper;
  return wrapper;
}

}  // namespace game
