/*
 * Places rollers on the hair slots that the cut levels allow, up to a maximum count. setUp() must
 * run before touch() can succeed, because it fills in the enabled slots and the limit. Each
 * accepted touch adds one roller and counts it, and clear() takes them off and disables the slots
 * until the next setUp().
 */
#include "game/pages/hair/Rollers.h"

#include <vector>

#include "engine/runtime/Random.h"
#include "game/core/Face.h"
#include "game/core/SoundLoad.h"
#include "game/pages/look/LookFrames.h"

namespace game::hair {
namespace {

constexpr double kRollerFps = 25;
constexpr double kRollerScaleY = 1.3;

}  // namespace

void Rollers::setUp(const CutLevels& levels) {
  clear();
  canRoll_ = enabledRollerSlots(levels);
  maxRoll_ = rollerCount(levels);
}

int Rollers::touch(int slot, const CutLevels& levels, const engine::TextureAtlas* toolAtlas, engine::Container& page) {
  if (slot < 1 || slot > kRollerSlots || !canRoll_[slot - 1] || full()) return 0;
  // A touch on a slot that already has a roller fills another enabled slot at random, so the
  // returned number can differ from the touched one.
  const int target = rollers_[slot - 1] ? randomEmptySlot() : slot;
  rollAt(target, levels, toolAtlas, page);
  return target;
}

int Rollers::randomEmptySlot() const {
  std::vector<int> empty;
  for (int slot = 1; slot <= kRollerSlots; ++slot) {
    if (canRoll_[slot - 1] && !rollers_[slot - 1]) empty.push_back(slot);
  }
  // With three empty slots a random 0.5 gives 1.5, cut to index 1, the second of them; the list
  // must hold at least one slot.
  const auto pick = static_cast<size_t>(engine::nextRandom() * static_cast<double>(empty.size()));
  return empty[std::min(pick, empty.size() - 1)];
}

void Rollers::rollAt(int slot, const CutLevels& levels, const engine::TextureAtlas* toolAtlas,
                     engine::Container& page) {
  const RollerSlot place = rollerSlot(slot, levels);
  auto roller = std::make_shared<MyMovie>(look::lookClipFrames(toolAtlas, "hairRoll"), kRollerFps, false);
  roller->setName("theRoll" + std::to_string(slot));
  roller->setScaleX(place.scaleX);
  roller->setScaleY(kRollerScaleY);
  roller->setPosition(place.at.x, place.at.y);
  roller->setTouchable(false);
  page.addChild(roller);
  roller->playMC();
  rollers_[slot - 1] = roller;
  SoundLoad::play("roll");
  ++nowRoll_;
}

void Rollers::clear() {
  for (MyMoviePtr& roller : rollers_) Face::removeAndDispose(roller);
  canRoll_.fill(false);
  maxRoll_ = nowRoll_ = 0;
}

}  // namespace game::hair
