/*
 * Builds the step tables that the guide overlay walks through for cutting and for extending hair.
 * The tables are made on request because the tool rectangles and ratioY are known only at run
 * time. The order of the cut table must match CutGuideStep, whose first number, 1, is index 0.
 */
#include "game/pages/hair/CutGuide.h"

#include "game/core/SharedState.h"

namespace game::hair {
namespace {

using engine::HAlign;

constexpr engine::Rect kTopHair{227, 130, 309, 230};
// In layer units, so the clear window on the recipe card is 64 x 73 on the page.
constexpr double kNumberHoleWidth = 32, kNumberHoleHeight = 36.5;

// A step that also frames one number of the recipe card and points at the hair.
GuideStep withCardNumber(GuideStep made, double holeX, double holeY, const char* pointer, engine::Point at,
                         bool mirrored = false) {
  made.secondHole = engine::Rect{holeX, holeY, kNumberHoleWidth, kNumberHoleHeight};
  made.pointer = GuideStep::Pointer{pointer, at, mirrored};
  return made;
}

}  // namespace

GuideSteps cutGuideSteps(const std::array<engine::Rect, 6>& tools) {
  GuideStep book{tools[0], 600, HAlign::Left, "Select your hairstyle first!", "เลือกทรงผมจากสมุดแฟชั่น"};
  // With left alignment the caption starts 20 to the right of the tool's left edge.
  book.shift = 20;
  // The upper style of the dropped book, at stage y 50 on every screen.
  GuideStep choose{{275, -121 - state().ratioY, 220, 335}, 600, HAlign::Center, "Tap to select your hairstyle",
                   "เลือกทรงผมที่ต้องการ"};
  // Negative, so the caption goes below the hole's top: page y is -121 - ratioY + 320 = 199 -
  // ratioY.
  choose.above = -320;
  // Inserting or moving a step here shifts the numbers that CutStage shows by name. The fourth
  // tool, tools[3], has no step because it has its own guide.
  return {
      book,
      choose,
      {tools[1], 400, HAlign::Center, "Tap cut tool", "เลือกกรรไกรตัดผม"},
      withCardNumber({kTopHair, 600, HAlign::Center, "Cut top hair 3 times", "ตัดผมด้านบน 3 ครั้ง"}, 4.5, 203.0 / 2,
                     "cblue", {251.2, 209.35}),
      withCardNumber({{192, 376, 180, 344}, 600, HAlign::Center, "Cut left hair 1 time", "ตัดผมด้านซ้าย 1 ครั้ง"},
                     4.5, 317.0 / 2, "cblue", {168.25, 612.95}),
      withCardNumber({{408, 376, 180, 344}, 600, HAlign::Center, "Cut right hair 1 time", "ตัดผมด้านขวา 1 ครั้ง"},
                     4.5, 429.0 / 2, "cblue", {608.65, 612.95}, true),
      {tools[2], 600, HAlign::Center, "Tap slide tool", "แตะกรรไกรสไลด์ผม"},
      withCardNumber({kTopHair, 600, HAlign::Center, "Slide top hair 1 time", "สไลด์ผมด้านบน 1 ครั้ง"}, 35.5,
                     203.0 / 2, "cred", {355.25, 148.8}),
      {tools[4], 600, HAlign::Center, "Tap hair roll", "แตะโรลม้วนผม"},
      {{180, 131, 411, 589}, 600, HAlign::Center, "Tap on hair to roll", "แตะที่ผมเพื่อม้วนผม"},
      {tools[5], 600, HAlign::Right, "Tap steam dryer", "แตะเครื่องอบไอน้ำ"},
  };
}

GuideSteps extendGuideSteps() {
  GuideStep extend{{181, 131, 411, 589}, 600, HAlign::Center, "Hair extension tool use to extend hair by tap on area",
                   "แตะที่ตำแหน่งที่ต้องการ เพื่อต่อผม"};
  extend.boxHeight = 160;
  // The hole ends at y 131 + 589 = 720, so the caption stands just under it.
  extend.captionAt = engine::Point{85, 731};
  return {extend};
}

}  // namespace game::hair
