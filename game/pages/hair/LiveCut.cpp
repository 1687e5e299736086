/*
 * Raises and lowers the cut and slide levels of three hair zones in an array it does not own, and
 * applies each change to the pieces at once.
 */
#include "game/pages/hair/LiveCut.h"

namespace game::hair {

size_t LiveCut::index(CutZone zone) { return zone == CutZone::Top ? 0 : zone == CutZone::Right ? 1 : 2; }

int& LiveCut::level(CutZone zone, CutKind kind) {
  // A left slide has zone index 2, so first is 4 and its level is entry 5.
  const size_t first = 2 * index(zone);  // top 0, 1; right 2, 3; left 4, 5
  return (*levels_)[first + (kind == CutKind::Slide ? 1 : 0)];
}

int LiveCut::limit(CutZone zone) { return zone == CutZone::Top ? 5 : 6; }

bool LiveCut::act(CutZone zone, CutKind kind) {
  if (zone == CutZone::None) return false;
  int& value = level(zone, kind);
  if (value >= limit(zone)) return false;
  ++value;
  lists_[index(zone)].push_back(kind);
  applyCutLevels(*pieces_, *levels_);
  return true;
}

bool LiveCut::undo(CutZone zone) {
  if (zone == CutZone::None) return false;
  std::vector<CutKind>& list = lists_[index(zone)];
  if (list.empty()) return false;
  // The entry is read before it is popped, as it tells which of the zone's two levels to lower.
  --level(zone, list.back());
  list.pop_back();
  applyCutLevels(*pieces_, *levels_);
  return true;
}

void LiveCut::reset(const CutLevels& levels) {
  *levels_ = levels;
  for (auto& list : lists_) list.clear();
  applyCutLevels(*pieces_, *levels_);
}

// Only the lists change here, so this belongs after reset(), which would empty them.
void LiveCut::fillShortHairUndo() {
  for (const CutZone side : {CutZone::Right, CutZone::Left}) {
    lists_[index(side)] = {CutKind::Cut, CutKind::Cut, CutKind::Cut, CutKind::Cut, CutKind::Slide, CutKind::Slide};
  }
}

}  // namespace game::hair
