#pragma once
#include <array>

#include "engine/display/Container.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/MyMovie.h"
#include "game/pages/hair/CutZones.h"

namespace game::hair {

// The rollers of the cut stage: ten slots over the hair, some disabled by
// the sides' levels. A touch on an empty enabled slot puts a roller there; on
// a filled one it puts the roller on a random empty enabled slot. The steam
// may start once every enabled slot holds one.
class Rollers {
 public:
  Rollers() = default;
  Rollers(const Rollers&) = delete;
  Rollers& operator=(const Rollers&) = delete;
  ~Rollers() { clear(); }

  // Every slot empty, the disabled ones from the levels (setup at the press).
  void setUp(const CutLevels& levels);
  // A touch began on slot 1..10; the slot that got a roller, 0 when none did.
  int touch(int slot, const CutLevels& levels, const engine::TextureAtlas* toolAtlas, engine::Container& page);
  // Every roller goes; nothing is placed any more until the next setUp.
  void clear();

  int maxRoll() const { return maxRoll_; }
  int nowRoll() const { return nowRoll_; }
  bool full() const { return maxRoll_ > 0 && nowRoll_ == maxRoll_; }
  bool enabled(int slot) const { return canRoll_[slot - 1]; }
  const MyMoviePtr& roller(int slot) const { return rollers_[slot - 1]; }

 private:
  int randomEmptySlot() const;
  void rollAt(int slot, const CutLevels& levels, const engine::TextureAtlas* toolAtlas, engine::Container& page);

  std::array<bool, kRollerSlots> canRoll_{};
  std::array<MyMoviePtr, kRollerSlots> rollers_;
  int maxRoll_ = 0;
  int nowRoll_ = 0;
};

}  // namespace game::hair
