/*
 * Turns a tool, character and item number into screen points, atlas files and frame names, using
 * constant tables and no changing state. Callers count items from 1, while the tables and the
 * frame names count from 0.
 */
#include "game/pages/makeup/MakeupLayout.h"

namespace game::makeup {
namespace {

const look::FacePositions kTivanaCloseUp{layout::kTivanaCloseUp};
const look::FacePositions kZuliCloseUp{layout::kZuliCloseUp};

constexpr std::array<double, 5> kLensRowX{80, 210, 340, 470.5, 600};
// Each item sits 65 right of the one above it, about half the step of 130, so the rows are
// staggered.
constexpr std::array<double, 5> kLensSecondRowX{145, 275, 405, 535.5, 665};
constexpr std::array<double, 2> kLensRowY{700, 800};
constexpr std::array<double, 5> kShadowRowX{60, 187.5, 315, 442.5, 570};
constexpr std::array<double, 5> kShadowSecondRowX{117, 244.5, 372, 499.5, 627};
constexpr std::array<double, 2> kShadowRowY{710, 805};

// The last value is the background width less the window width of 592: 2007 - 592 = 1415 here and
// 1153 - 592 = 561 for lips. Change them together.
constexpr StripLayout kCheekStrip{204, 13, 5, 2007, 1428, 1415};
constexpr StripLayout kLipStrip{112, 36, 25, 1153, 560, 561};

engine::Point twoRowPoint(int item, const std::array<double, 5>& first, const std::array<double, 5>& second,
                          const std::array<double, 2>& rows) {
  // Lens item 7 gives i = 6, so second[1] and rows[1], the point (275, 800). Item 11 wraps round
  // to item 1; item must be at least 1, as 0 would give a negative index.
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

std::string toolUpFrame(int tool, int character) {
  if (tool == kLenses) return character == 2 ? "makeupTool1" : "makeupTool13";
  // Tool 3 is "makeupTool3" up and "makeupTool9" down. Those pairs use numbers up to 12, so
  // character 1's own lens button has 13 and 14.
  return "makeupTool" + std::to_string(tool);
}

std::string toolDownFrame(int tool, int character) {
  if (tool == kLenses) return character == 2 ? "makeupTool7" : "makeupTool14";
  return "makeupTool" + std::to_string(tool + 6);
}

engine::Point lensPoint(int item) { return twoRowPoint(item, kLensRowX, kLensSecondRowX, kLensRowY); }

engine::Point eyeshadowPoint(int item) { return twoRowPoint(item, kShadowRowX, kShadowSecondRowX, kShadowRowY); }

const StripLayout& stripLayout(int tool) { return tool == kLips ? kLipStrip : kCheekStrip; }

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

std::string itemUpFrame(int tool, int character, int item) {
  // Item 10 gives the ending "09" here and "19" when down; the number stays one digit only for
  // items 1 to 10.
  return itemStem(tool, character) + "0" + std::to_string(item - 1);
}

std::string itemDownFrame(int tool, int character, int item) {
  return itemStem(tool, character) + "1" + std::to_string(item - 1);
}

std::string itemName(int item) { return "bsubtool" + std::to_string(item); }

}  // namespace game::makeup
