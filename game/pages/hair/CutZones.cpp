/*
 * Turns page points and cut levels into zones, roller slots and falling-hair start points by
 * tables and arithmetic alone, keeping no state between calls. The levels are read in the Level
 * order, a cut and a slide each for top, right and left. Scissors and slide test the sides before
 * the top, so a side wins where rectangles overlap.
 */
#include "game/pages/hair/CutZones.h"

#include "game/core/HitZones.h"

namespace game::hair {
namespace {

enum Level { kTopCut, kTopSlide, kRightCut, kRightSlide, kLeftCut, kLeftSlide };

constexpr engine::Rect kTop{250, 155, 260, 185};
constexpr double kStrandWidth = 25, kStrandHeight = 150, kUpperWidth = 15;
constexpr double kLastCut = 6;

// A strand i (1..6) of a side still takes the tools at that side's slide.
bool strandLive(int slide, int i) { return slide <= i || (slide == 6 && i == 5); }

// Needs a cut level of 1 to 6: level 1 gives 677 and level 6 gives 397.
double tipY(int cut) { return kCalY[cut - 1]; }

bool holds(const engine::Rect& zone, double x, double y) { return HitZones::holds(zone, x, y); }

}  // namespace

// With right cut 6 and slide 3, strands 3 to 6 are live at x 250 to 350, and the tip at 397 puts
// them at y 312 to 462. They overlap the top zone down to y 340, and Right is returned there.
CutZone scissorsZoneAt(const CutLevels& levels, double x, double y) {
  for (int i = 1; i <= 6; ++i) {
    const double step = kStrandWidth * (i - 1);
    if (strandLive(levels[kRightSlide], i) &&
        holds({200 + step, tipY(levels[kRightCut]) - 85, kStrandWidth, kStrandHeight}, x, y)) {
      return CutZone::Right;
    }
    if (strandLive(levels[kLeftSlide], i) &&
        holds({552 - step, tipY(levels[kLeftCut]) - 85, kStrandWidth, kStrandHeight}, x, y)) {
      return CutZone::Left;
    }
  }
  return holds(kTop, x, y) ? CutZone::Top : CutZone::None;
}

// A live strand has a narrow upper part, y 308 to 448, and a wider lower part that ends 50 below
// the tip: at cut 5 that is 525. At cut 6 the lower part is gone.
CutZone slideZoneAt(const CutLevels& levels, double x, double y) {
  // The lower strands reach only down to a little below the side's tip.
  const auto lowerLive = [&](int cut) { return cut != kLastCut && y <= tipY(cut) + 50; };
  for (int i = 1; i <= 6; ++i) {
    const double upper = kUpperWidth * (i - 1), lower = kStrandWidth * (i - 1);
    if (strandLive(levels[kRightSlide], i)) {
      if (holds({199 + upper, 308, kUpperWidth, 140}, x, y)) return CutZone::Right;
      if (lowerLive(levels[kRightCut]) && holds({200 + lower, 448, kStrandWidth, 290}, x, y)) return CutZone::Right;
    }
    if (strandLive(levels[kLeftSlide], i)) {
      if (holds({545 - upper, 308, kUpperWidth, 140}, x, y)) return CutZone::Left;
      if (lowerLive(levels[kLeftCut]) && holds({541 - lower, 448, kStrandWidth, 290}, x, y)) return CutZone::Left;
    }
  }
  return holds(kTop, x, y) ? CutZone::Top : CutZone::None;
}

CutZone extensionZoneAt(double x, double y) {
  if (holds({205.55, 132, 339, 197}, x, y)) return CutZone::Top;
  if (holds({160.2, 329.35, 204, 376}, x, y)) return CutZone::Right;
  if (holds({403.7, 329.55, 204, 376}, x, y)) return CutZone::Left;
  return CutZone::None;
}

// Only the standing point depends on the levels; the touch zones are fixed. Any number outside 1
// to 9 gets slot 10's values.
RollerSlot rollerSlot(int slot, const CutLevels& levels) {
  constexpr double kSmall = 1.3;
  switch (slot) {
    case 1: return {{{254.7, 129.95, 122, 99}}, {273.1, 158.5}, kSmall};
    case 2: return {{{376.7, 129.95, 122, 99}}, {496.55, 164.35}, -kSmall};
    case 3: return {{{224.2, 229.65, 122, 99}}, {332.05, 229.5}, -kSmall};
    case 4: return {{{407.2, 229.65, 122, 99}}, {421, 250.4}, kSmall};
    case 5: return {{{188.9, 330, 122, 99}}, {297.15, 366.9}, -kSmall};
    case 6: return {{{448.55, 330, 122, 99}}, {441.15, 372.35}, kSmall};
    case 7:
      return {{{188.9, 429.7, 76, 115}, {265.5, 429.7, 76, 115}},
              levels[kRightSlide] <= 2 ? engine::Point{291.9, 474.7} : engine::Point{348.8, 453.2}, -kSmall};
    case 8:
      return {{{417.35, 429.7, 76, 115}, {494, 429.7, 76, 115}},
              levels[kLeftSlide] <= 2 ? engine::Point{455.65, 492.2} : engine::Point{398.7, 476.85}, kSmall};
    case 9: return {{{188.9, 545.35, 87, 155}, {276.4, 545.35, 87, 155}}, {254.7, 592.25}, kSmall};
    default: return {{{406.8, 545.35, 87, 155}, {494.3, 545.35, 87, 155}}, {508.6, 579.25}, -kSmall};
  }
}

// The answer may be a slot that enabledRollerSlots() turns off; this lookup does not check.
int rollerSlotAt(const CutLevels& levels, double x, double y) {
  for (int slot = 1; slot <= kRollerSlots; ++slot) {
    for (const engine::Rect& zone : rollerSlot(slot, levels).zones) {
      if (holds(zone, x, y)) return slot;
    }
  }
  return 0;
}

// Right cut 3, slide 1 loses slot 9, and left cut 1, slide 4 loses 6, 8 and 10, so six rollers are
// left. Slots 1 to 4 stay enabled at all levels.
std::array<bool, kRollerSlots> enabledRollerSlots(const CutLevels& levels) {
  std::array<bool, kRollerSlots> enabled;
  enabled.fill(true);
  // Each side's three lower slots (right 5, 7, 9; left 6, 8, 10), from the top down.
  const auto side = [&](int cut, int slide, int upper) {
    const int middle = upper + 2, lower = upper + 4;
    if (slide > 3) {
      enabled[upper - 1] = enabled[middle - 1] = enabled[lower - 1] = false;
    } else if (cut >= 5) {
      enabled[middle - 1] = enabled[lower - 1] = false;
    } else if (cut >= 3) {
      enabled[lower - 1] = false;
    }
  };
  side(levels[kRightCut], levels[kRightSlide], 5);
  side(levels[kLeftCut], levels[kLeftSlide], 6);
  return enabled;
}

int rollerCount(const CutLevels& levels) {
  int count = 0;
  for (const bool enabled : enabledRollerSlots(levels)) count += enabled ? 1 : 0;
  return count;
}

// The level just raised must be at least 2 for a side, because the table indexes below count back
// from it. A zone other than Top and Right is handled as Left.
std::vector<engine::Point> fallingHair(CutZone zone, CutKind kind, const CutLevels& levels) {
  std::vector<engine::Point> pieces;
  if (zone == CutZone::Top) {
    // Top level 2 gives 329 - 13 = 316. Rows of five and four alternate, 18 pieces in all.
    const double base = 329 - 13 * (levels[kTopCut] - 1);
    for (const double dy : {-30.0, 0.0, 20.0, 50.0}) {
      const bool five = dy == -30 || dy == 20;
      for (int n = 0; n < (five ? 5 : 4); ++n) pieces.push_back({(five ? 262 : 285) + 46.0 * n, base + dy});
    }
    return pieces;
  }
  const bool right = zone == CutZone::Right;
  const int cut = levels[right ? kRightCut : kLeftCut];
  const int slide = levels[right ? kRightSlide : kLeftSlide];
  if (kind == CutKind::Cut) {
    const double y = kCalY[cut - 2];  // the tip before the cut
    // Counts from the innermost strand outwards: right slide 1 gives two pieces for each of x 311,
    // 286, 261, 236 and 212, then one at a fixed x for i = 6, whose index would leave the side's
    // five entries.
    for (int i = 1; i <= 7 - slide; ++i) {
      if (i == 6) {
        pieces.push_back({right ? 307.0 : 409.0, y});
        continue;
      }
      const double x = kCalX[(right ? 10 : 20) - i];
      pieces.push_back({x - 25, y});
      pieces.push_back({x - 45, y - 20});
    }
    return pieces;
  }
  // Rows start at 475 and go down, so cut 3 gives four, 475 to 630. Cut 1 would give six and is
  // held to five, since i = 6 would index before the table.
  const int count = 7 - cut == 6 ? 5 : 7 - cut;
  for (int i = 1; i <= count; ++i) {
    const double y = kCalY[5 - i];
    if (right) {
      const double x = kCalX[slide + 3];
      pieces.push_back({x - 35, y - 50});
      pieces.push_back({x - 55, y - 30});
    } else {
      const double x = kCalX[slide + 13];
      pieces.push_back({x, y - 50});
      pieces.push_back({x + 20, y - 30});
    }
  }
  return pieces;
}

}  // namespace game::hair
