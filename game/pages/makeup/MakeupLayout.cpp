/*
 * Answers where the makeup page's face parts and items stand and which pictures they use, from
 * constant tables and without any state. Character 2 has its own values where the two differ, and
 * any other number gets those of character 1. Items count from 1 in the calls but from 0 in the
 * picture frames.
 */
#include "game/pages/makeup/MakeupLayout.h"

namespace game::makeup {
namespace {

// Cheeks, mouth, eyeshadow and eyes, then the lashes by level: left, right.
const look::FacePositions kTivanaCloseUp{
    {428.3, 471}, {230, 471}, {358.5, 520.85}, {427, 323.15}, {223.1, 323.15}, {425.5, 357.3}, {232, 357.3},
    {{{422.5, 349}, {181, 348.8}, {422, 332.5}, {184, 333.5}, {420, 325.5}, {179.5, 327.5}, {421, 319}, {174, 319}}}};

const look::FacePositions kZuliCloseUp{
    {428.3, 471}, {230, 471}, {354, 523}, {428.1, 326.05}, {228.6, 326.05}, {428.5, 361}, {241.5, 361},
    {{{419, 345.5}, {211.5, 344.5}, {424, 339.5}, {197.5, 340.5}, {423, 340}, {186, 340}, {421, 333.5}, {179, 332.5}}}};

// Each lens of the second row stands 65 to the right of the one above it, about half the spacing,
// so the rows are staggered.
constexpr std::array<double, 5> kLensRowX{80, 210, 340, 470.5, 600};
constexpr std::array<double, 5> kLensSecondRowX{145, 275, 405, 535.5, 665};
constexpr std::array<double, 2> kLensRowY{700, 800};
constexpr std::array<double, 5> kShadowRowX{60, 187.5, 315, 442.5, 570};
constexpr std::array<double, 5> kShadowSecondRowX{117, 244.5, 372, 499.5, 627};
constexpr std::array<double, 2> kShadowRowY{710, 805};

// The drag bound is the background width less the 592 wide window: 2007 - 592 = 1415, and 1153 -
// 592 = 561 for lips. The arrow bound is a whole number of pitches: 7 * 204 = 1428, and 5 * 112 =
// 560.
constexpr StripLayout kCheekStrip{204, 13, 5, 2007, 1428, 1415};
constexpr StripLayout kLipStrip{112, 36, 25, 1153, 560, 561};

engine::Point twoRowPoint(int item, const std::array<double, 5>& first, const std::array<double, 5>& second,
                          const std::array<double, 2>& rows) {
  // Item 7 gives i = 6, the second place of the lower row: (275, 800) for lenses. Items start at
  // 1, since 0 would give index -1; 11 wraps round to the first place.
  const int i = (item - 1) % kItems;
  return i < 5 ? engine::Point{first[i], rows[0]} : engine::Point{second[i - 5], rows[1]};
}

// The stem of a tool's item frames: "tivanaEyeTool", "zuliEyeTool", "tivanaESTool", ...
std::string itemStem(int tool, int character) {
  switch (tool) {
    case kLenses: return character == 2 ? "zuliEyeTool" : "tivanaEyeTool";
    case kEyeshadow: return "tivanaESTool";
    case kCheeks: return "tivanaCheekTool";
    default: return "tivanaLipTool";
  }
}

}  // namespace

const look::FacePositions& closeUpFace(int character) { return character == 2 ? kZuliCloseUp : kTivanaCloseUp; }

engine::Point bodyAt(int character) { return character == 2 ? engine::Point{206.65, 301} : engine::Point{215.45, 296.1}; }

// Up frames run 1 to 6 and down frames 7 to 12, six apart. The lens button of character 1 stands
// outside that run, with 13 and 14.
std::string toolUpFrame(int tool, int character) {
  if (tool == kLenses) return character == 2 ? "makeupTool1" : "makeupTool13";
  return "makeupTool" + std::to_string(tool);
}

std::string toolDownFrame(int tool, int character) {
  if (tool == kLenses) return character == 2 ? "makeupTool7" : "makeupTool14";
  return "makeupTool" + std::to_string(tool + 6);
}

engine::Point lensPoint(int item) { return twoRowPoint(item, kLensRowX, kLensSecondRowX, kLensRowY); }

engine::Point eyeshadowPoint(int item) { return twoRowPoint(item, kShadowRowX, kShadowSecondRowX, kShadowRowY); }

const StripLayout& stripLayout(int tool) { return tool == kLips ? kLipStrip : kCheekStrip; }

// The atlas has to be chosen by the same tool and character tests as the frame stem, or the frame
// names would be sought in the wrong picture.
look::LookFile itemAtlasFile(int tool, int character) {
  switch (tool) {
    case kLenses:
      return character == 2 ? look::LookFile{"assetMakeup/zuliToolEye.png", "cha02ToolEyeXML"}
                            : look::LookFile{"assetMakeup/tivanaToolEye.png", "cha01ToolEyeXML"};
    case kEyeshadow: return {"assetMakeup/tivanaToolES.png", "allToolESXML"};
    case kCheeks: return {"assetMakeup/tivanaToolCheek.png", "allToolCheekXML"};
    default: return {"assetMakeup/tivanaToolLip.png", "allToolLipXML"};
  }
}

// The digit before the item number is 0 for up and 1 for down: lipstick item 10 is
// "tivanaLipTool09" here and "tivanaLipTool19" when pressed.
std::string itemUpFrame(int tool, int character, int item) {
  return itemStem(tool, character) + "0" + std::to_string(item - 1);
}

std::string itemDownFrame(int tool, int character, int item) {
  return itemStem(tool, character) + "1" + std::to_string(item - 1);
}

std::string itemName(int item) { return "bsubtool" + std::to_string(item); }

}  // namespace game::makeup
