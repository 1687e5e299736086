#include "game/pages/nail/NailGuide.h"

#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/pages/nail/NailLayout.h"

namespace game::nail {
namespace {
constexpr int kNailEntry = 5;
constexpr int kFlags = 6;

std::vector<bool>& flags() { return state().allGuide[kNailEntry].flags; }
}  // namespace

int NailGuide::flagOfPage(int page) {
  switch (page) {
    case kLength: return 0;
    case kPolishA:
    case kPolishB: return 1;
    case kBracelets: return 2;
    case kRings: return 3;
    case kStickers: return 4;
    default: return 5;
  }
}

bool NailGuide::isDue(int flag) { return flag >= 0 && flag < static_cast<int>(flags().size()) && !flags()[flag]; }

bool NailGuide::anyDue() {
  for (int flag = 0; flag < kFlags; ++flag) {
    if (isDue(flag)) return true;
  }
  return false;
}

void NailGuide::startIfDue(int step) {
  if (showing_ || !isDue(step)) return;
  showing_ = true;
  lock_(false);
  show(step);
}

void NailGuide::show(int step) {
  if (!showing_) return;
  step_ = step;
}

void NailGuide::end(std::optional<int> flag) {
  if (!showing_) return;
  takeDown();
  if (flag && *flag >= 0 && *flag < static_cast<int>(flags().size())) flags()[*flag] = true;
  MyShare::saveGame();
  lock_(true);
}

void NailGuide::takeDown() {
  showing_ = false;
  step_ = -1;
}

}  // namespace game::nail
