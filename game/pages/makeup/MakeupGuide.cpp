/*
 * Builds the table of captioned tutorial steps and steers the overlay that shows them. Starting a
 * tool hands over the whole table, locks the tool buttons and moves to that tool's own step; a
 * tapped colour then swaps that step for an apply step, and ending finishes the run. The last two
 * do nothing while no guide is showing.
 */
#include "game/pages/makeup/MakeupGuide.h"

#include "game/core/SharedState.h"
#include "game/pages/makeup/MakeupLayout.h"

namespace game::makeup {
namespace {

using engine::HAlign;

constexpr int kMakeupEntry = 4;
constexpr int kAllLocked = 0;
constexpr double kArrowTurn = -0.7857142857142857;

// Tools count from 1 and flags from 0, so eyeshadow, tool 3, has flag 2 of the entry.
GuideFlag flagOf(int tool) { return {kMakeupEntry, tool - 1}; }

// The step each tool's sub-guide opens with.
constexpr int kFirstStep[kTools + 1] = {0, 0, 1, 2, 3, 4, 5};

GuideStep::Picture picture(const char* frame, engine::Point at, double rotation = 0) { return {frame, at, rotation}; }

}  // namespace

// The order of the rows is fixed: the first-step table, the apply constants and the picture lines
// below all address steps by index. Only the bar hole adds r2; the clean-up hole at y 776 stays,
// as its buttons do.
GuideSteps makeupSteps(double r2) {
  const engine::Rect bar{27, 688 + r2, 710, 220};
  const engine::Rect eyes{182, 291, 414, 238};
  GuideSteps steps = {
      {bar, 400, HAlign::Center, "Drag to eye", "ลากไปที่ดวงตา"},
      {eyes, 500, HAlign::Center, "Tap and brush eyelash", "กดแล้วลากเพื่อปัดขนตา"},
      {bar, 600, HAlign::Center, "Tap to select eye shadow color", "แตะเพื่อเลือกสีเปลือกตา"},
      {bar, 600, HAlign::Center, "Tap to select color", "แตะเพื่อเลือกสีแก้ม"},
      {bar, 600, HAlign::Center, "Tap to select color", "แตะเพื่อเลือกสีปาก"},
      {{364, 776, 394, 138}, 700, HAlign::Right, "Tap to select tool and apply on face",
       "แตะเพื่อเลือกเครื่องมือและเช็ดบริเวณใบหน้า"},
      {eyes, 500, HAlign::Center, "Apply on eyelid", "ถูรอบๆเปลือกตา"},
      {{217, 460, 354, 126}, 600, HAlign::Center, "Apply on cheek", "ถูรอบๆแก้ม"},
      {{321, 492, 146, 111}, 600, HAlign::Center, "Apply on lips", "ทาลิปสติก"},
  };
  steps[0].secondHole = engine::Rect{93.5, 233, 201, 117.5};
  steps[0].picture = picture("curve", {117.9, 482.35});
  steps[1].picture = picture("arrow", {120.5, 267.8}, kArrowTurn);
  steps[5].secondHole = engine::Rect{106, 217, 181, 165};
  steps[5].picture = picture("rotate", {433.65, 360});
  steps[6].picture = picture("rotate", {435.5, 365.8});
  steps[7].picture = picture("rotate", {238.95, 466.05});
  steps[8].picture = picture("rotate", {335.35, 493.85});
  return steps;
}

MakeupGuide::MakeupGuide(Face& page) : overlay_(page, GuideOverlay::RightCaption::IgnoresShift) {
  overlay_.setToolLock("btool", kTools);
}

void MakeupGuide::setPictures(engine::TextureAtlasPtr pictures) { overlay_.setPictures(std::move(pictures), nullptr); }

bool MakeupGuide::done(int tool) { return flagOf(tool).isSet(); }

void MakeupGuide::start(int tool) {
  // The range is tested before the flag is looked up, so tool 0 or 7 never becomes a flag index.
  if (tool < 1 || tool > kTools || done(tool)) return;
  if (!overlay_.start(makeupSteps(state().ratioY2), flagOf(tool), 0)) return;
  overlay_.enableButtons(kAllLocked);
  // Lenses begin on step 0 and need no move; lipstick, tool 5, moves on to step 4.
  if (kFirstStep[tool] != 0) overlay_.show(kFirstStep[tool]);
}

void MakeupGuide::colourChosen(int tool) {
  if (!overlay_.isGuide()) return;
  // Every tool other than eyeshadow and cheeks gets the lips step, so this is for the three colour
  // tools only.
  const int apply = tool == kEyeshadow ? kApplyEyeshadow : tool == kCheeks ? kApplyCheek : kApplyLips;
  overlay_.takeDown();
  overlay_.show(apply);
}

void MakeupGuide::end() {
  if (!overlay_.isGuide()) return;
  overlay_.finish();
}

}  // namespace game::makeup
