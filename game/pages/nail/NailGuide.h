#pragma once
#include <optional>

#include "game/core/Face.h"
#include "game/pages/guide/GuideOverlay.h"

namespace game::nail {

// The nail station's tutorial: six sub-guides (length, polish, bracelets,
// rings, stickers, remover), each with its own flag in the "5-nail" guide
// entry. One shows when its tool page opens while its flag is false, locks
// the whole tool bar ("btntool1".."btntool7", members of the page), and ends
// at the tool's first action, setting the flag of the page open then.
class NailGuide {
 public:
  // Steps of the step table: 0..5 a sub-guide's first step, 6 and 7 the
  // "tap on each nail" steps after a length or a polish pick.
  static constexpr int kAfterLengthPick = 6, kAfterPolishPick = 7;

  explicit NailGuide(Face& page);

  // The guide pictures ("curve", "rotate").
  void setPictures(engine::TextureAtlasPtr pictures) { overlay_.setPictures(std::move(pictures), nullptr); }

  // The flag (0..5) a tool page's sub-guide sets.
  static int flagOfPage(int page);
  // Whether any nail flag is still false (the guide pictures are needed).
  static bool anyDue();

  // Starts the sub-guide at step 0..5 when its flag is false.
  void startIfDue(int step);
  // Shows another step of the running sub-guide.
  void show(int step) { overlay_.show(step); }
  // Ends the running sub-guide; with a flag, that flag is set. Stored either way.
  void end(std::optional<int> flag);
  // The page is leaving: the guide leaves the hub, no flag is set.
  void takeDown() { overlay_.dispose(); }

  bool showing() const { return overlay_.isGuide(); }
  int step() const { return overlay_.stepGuide(); }
  const GuideOverlay& overlay() const { return overlay_; }

 private:
  GuideOverlay overlay_;
};

// The step table, for a page hung ratioY2 below the stage's top.
GuideSteps nailGuideSteps(double ratioY2);

}  // namespace game::nail
