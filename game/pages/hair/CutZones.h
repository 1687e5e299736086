#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/geom/Rect.h"
#include "game/pages/hair/StyleRecognition.h"

namespace game::hair {

// The three zones of the live hair the cut tools work on. "Right" is the
// character's right, drawn on the screen's left.
enum class CutZone { None, Top, Right, Left };
// What an action did to a zone (the undo lists hold these).
enum class CutKind { Cut, Slide };

// Where the tip of a side stands at cut level k: calY[k - 1].
inline constexpr std::array<double, 6> kCalY = {677, 630, 577, 530, 475, 397};
// Side strand x positions: 5..9 across the right side, 15..19 across the left, from the outside in.
inline constexpr std::array<double, 20> kCalX = {204, 220, 234, 254, 267, 212, 236, 261, 286, 311,
                                                 552, 536, 521, 505, 490, 545, 520, 495, 470, 446};

// The zone of the scissors, the slide or the extension under a page point,
// from the levels as they are now; zones are tried in their fixed order.
CutZone scissorsZoneAt(const CutLevels& levels, double x, double y);
CutZone slideZoneAt(const CutLevels& levels, double x, double y);
CutZone extensionZoneAt(double x, double y);

// The roller slots 1..10.
inline constexpr int kRollerSlots = 10;
struct RollerSlot {
  std::vector<engine::Rect> zones;  // tried in order
  engine::Point at;                 // where the roller stands
  double scaleX;
};
// Slot 1..10 at the levels (slots 7 and 8 move in with the side's slide).
RollerSlot rollerSlot(int slot, const CutLevels& levels);
// The slot under a page point, 0 for none.
int rollerSlotAt(const CutLevels& levels, double x, double y);
// Which slots take a roller at these levels; a deep slide or a short side disables some.
std::array<bool, kRollerSlots> enabledRollerSlots(const CutLevels& levels);
// How many rollers fill the enabled slots.
int rollerCount(const CutLevels& levels);

// Where the falling pieces of an accepted action start, from the levels after it.
std::vector<engine::Point> fallingHair(CutZone zone, CutKind kind, const CutLevels& levels);

}  // namespace game::hair
