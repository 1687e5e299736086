#pragma once
#include <vector>

#include "game/pages/hair/CutZones.h"
#include "game/pages/look/CutHair.h"

namespace game::hair {

// The cut stage's working levels with their pieces (`hairDesign`) and an
// undo list per zone. An action is accepted only below its level's limit;
// an accepted one pushes its kind on the zone's list and shows the new
// levels on the pieces. The extension takes back the newest entry of a zone.
class LiveCut {
 public:
  LiveCut(CutLevels& levels, CutHair& pieces) : levels_(&levels), pieces_(&pieces) {}

  // A cut or a slide of a zone; false (nothing changed) at its limit.
  bool act(CutZone zone, CutKind kind);
  // Takes back the zone's newest action; false when its list is empty.
  bool undo(CutZone zone);

  // New levels for every piece, with the undo lists emptied.
  void reset(const CutLevels& levels);
  // After a wash of short hair the sides stand at cut 5, slide 3: four cuts
  // and two slides the extension can take back on each side.
  void fillShortHairUndo();
  const std::vector<CutKind>& undoList(CutZone zone) const { return lists_[index(zone)]; }
  const CutLevels& levels() const { return *levels_; }

 private:
  static size_t index(CutZone zone);
  // The level a zone's action changes, and its limit.
  int& level(CutZone zone, CutKind kind);
  static int limit(CutZone zone);

  CutLevels* levels_;
  CutHair* pieces_;
  std::array<std::vector<CutKind>, 3> lists_;
};

}  // namespace game::hair
