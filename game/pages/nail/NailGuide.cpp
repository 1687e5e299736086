/*
 * Runs the nail page's tutorial on a GuideOverlay and keeps its progress in six stored flags. A
 * tool page number is turned into a flag index, which is also the first step of that sub-guide.
 * Starting checks the flag and locks the tools; ending takes the overlay down, sets a flag if one
 * is given, saves and frees the tools.
 */
#include "game/pages/nail/NailGuide.h"

#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/pages/nail/NailLayout.h"

namespace game::nail {
namespace {
constexpr int kNailEntry = 5;
constexpr int kFlags = 6;
constexpr int kAllTools = kToolCount + 1;

GuideFlag flag(int index) { return {kNailEntry, index}; }
}  // namespace

NailGuide::NailGuide(Face& page) : overlay_(page, GuideOverlay::RightCaption::IgnoresShift) {
  overlay_.setToolLock("btntool", kToolCount);
}

// Both polish palettes share flag 1, so finishing the guide on one covers the other. The remover,
// like a number outside the list, gives 5.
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

bool NailGuide::anyDue() {
  for (int index = 0; index < kFlags; ++index) {
    if (!flag(index).isSet()) return true;
  }
  return false;
}

// Does nothing while a guide is running, so a second call can't replace it. The step serves as
// flag index too, which holds for 0..5 only.
void NailGuide::startIfDue(int step) {
  if (overlay_.isGuide() || !overlay_.start(nailGuideSteps(state().ratioY2), flag(step), 0)) return;
  overlay_.enableButtons(0);
  // The overlay was started at step 0, so another first step has to be shown explicitly.
  if (step != 0) overlay_.show(step);
}

// Harmless when no guide runs: no flag is set and nothing is saved.
void NailGuide::end(std::optional<int> index) {
  if (!overlay_.isGuide()) return;
  overlay_.dispose();
  if (index) flag(*index).set();
  MyShare::saveGame();
  overlay_.enableButtons(kAllTools);
}

// Row order is fixed: rows 0..5 follow flagOfPage, and 6 and 7 are kAfterLengthPick and
// kAfterPolishPick. The strip's hole moves with the page, its top at 726 when ratioY2 is 40.
GuideSteps nailGuideSteps(double ratioY2) {
  using engine::HAlign;
  const engine::Rect strip{82, 686 + ratioY2, 610, 190};
  const engine::Rect hands{11, 311, 683, 280};
  GuideSteps steps = {
      {strip, 400, HAlign::Center, "Tap to select nail length", "แตะเพื่อเลือกความยาวเล็บ"},
      {strip, 400, HAlign::Center, "Tap to select nail polish", "แตะเพื่อเลือกสีทาเล็บ"},
      {strip, 700, HAlign::Center, "Tap to select bracelet and drag to wrist", "แตะที่กำไลและลากไปใส่ข้อมือ"},
      {strip, 700, HAlign::Center, "Tap to select ring and drag to finger", "แตะที่แหวนและลากไปใส่นิ้ว"},
      {strip, 700, HAlign::Center, "Tap to select sticker and drag to nail", "แตะที่สติกเกอร์และลากไปใส่เล็บ"},
      {{11, 312, 676, 274}, 600, HAlign::Left, "Rub on each nail to delete sticker or nail polish",
       "ถูบริเวณเล็บที่ต้องการเช็ด"},
      {hands, 500, HAlign::Center, "Tap on each nail to change", "แตะที่เล็บเพื่อเปลี่ยน"},
      {hands, 500, HAlign::Center, "Tap on each nail to change", "แตะที่เล็บเพื่อเปลี่ยน"},
  };
  // The decoration steps also clear the wrists, the fingers or the nails.
  steps[2].secondHole = engine::Rect{16.5, 87, 313.5, 121.5};
  steps[2].picture = GuideStep::Picture{"curve", {33, 270.05}};
  steps[3].secondHole = engine::Rect{5.5, 200, 338, 179};
  steps[3].picture = GuideStep::Picture{"curve", {23.15, 594.4}};
  steps[4].secondHole = engine::Rect{5.5, 241.5, 338, 137};
  steps[4].picture = GuideStep::Picture{"curve", {23.15, 594.4}};
  steps[5].boxHeight = 164;
  steps[5].above = 160;
  steps[5].picture = GuideStep::Picture{"rotate", {331.4, 302.65}};
  return steps;
}

}  // namespace game::nail
