#pragma once
#include <array>
#include <string>

#include "engine/geom/Rect.h"
#include "game/layout/CloseUpFigure.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/look/LookTables.h"

namespace game::makeup {

// The face changes that go through the page's one write path.
enum FaceChange { kEye = 1, kLash = 2, kShadow = 3, kBlush = 4, kMouth = 5 };

// Tools of the lower bar, by button number.
enum Tool { kLenses = 1, kLashes = 2, kEyeshadow = 3, kCheeks = 4, kLips = 5, kCleanUp = 6 };
inline constexpr int kTools = 6;
inline constexpr int kItems = 10;

// The face in page units at scale 1, for character 1 or 2.
const look::FacePositions& closeUpFace(int character);

// Fixed pictures (page units; the bar pictures add ratioY2).
inline constexpr engine::Point kBackgroundAt{0, -171};
using layout::bodyAt;
using layout::kHairCutAt;
using layout::kShirtAt;
inline constexpr double kHairCutScale = 1.8182;
inline constexpr engine::Point kNamedHairAt{-109.7, -64};
inline constexpr double kMainBarY = 894.75;
inline constexpr double kMinorBarY = 675.5;
inline constexpr engine::Point kLeftArrowAt{0.2, 739.45};
inline constexpr engine::Point kRightArrowAt{683.95, 739.45};

// The item bar holder: up for items, down while a tool changes.
inline constexpr double kBarX = 88;
inline constexpr double kBarUpY = 700;
inline constexpr double kBarDownY = 1000;
inline constexpr double kWindowWidth = 592;
inline constexpr double kWindowHeight = 191;

// Tool buttons: x by tool, y 912 + ratioY2.
inline constexpr std::array<double, kTools> kToolX{34.6, 151.05, 267.5, 383.95, 500.4, 616.85};
inline constexpr double kToolY = 912;
// Up and down frames of a tool button.
std::string toolUpFrame(int tool, int character);
std::string toolDownFrame(int tool, int character);
// Markers are turned this much.
inline constexpr double kMarkerTurn = 0.2;
inline constexpr double kMarkerAbove = 20;

// Item points of the two fixed bars (page units while the bar is up; y adds ratioY2).
engine::Point lensPoint(int item);       // item 1..10
engine::Point eyeshadowPoint(int item);  // item 1..10

// The swipeable strips of cheeks and lips.
struct StripLayout {
  double pitch, firstX, itemY, backgroundWidth, arrowBound, dragBound;
};
const StripLayout& stripLayout(int tool);  // kCheeks or kLips

// Item atlases and frame names by tool.
look::LookFile itemAtlasFile(int tool, int character);
std::string itemUpFrame(int tool, int character, int item);
std::string itemDownFrame(int tool, int character, int item);
std::string itemName(int item);  // "bsubtool1".."bsubtool10"

// The clean-up buttons (not moved on tall screens) and where the marker goes over each.
struct CleanUpButton {
  const char* name;
  const char* up;
  const char* down;
  engine::Point at;
  engine::Point marker;
};
inline constexpr std::array<CleanUpButton, 3> kCleanUpButtons{{
    {"btnreseteye", "mbMakeup1", "mbMakeup1b", {370, 780}, {360, 730}},
    {"btnresetlash", "mbMakeup2", "mbMakeup2b", {500, 780}, {490, 730}},
    {"btnresettissue", "mbMakeup3", "mbMakeup3b", {630, 780}, {620, 730}},
}};

// Target rectangles in page units.
inline constexpr engine::Rect kLeftLidZone{422.85, 334.45, 160, 160};
inline constexpr engine::Rect kRightLidZone{196.95, 334.45, 160, 160};
inline constexpr engine::Rect kLeftCheekZone{430, 485, 150, 120};
inline constexpr engine::Rect kRightCheekZone{205, 485, 150, 120};
inline constexpr engine::Rect kMouthZone{320, 500, 140, 90};
inline constexpr engine::Rect kLeftEyeDrop{445, 383, 80, 80};
inline constexpr engine::Rect kRightEyeDrop{255, 383, 80, 80};
// The tissue's own zones, tried in this order.
inline constexpr std::array<engine::Rect, 5> kTissueZones{{
    kLeftLidZone, kRightLidZone, {430, 480, 150, 120}, kRightCheekZone, {340, 500, 100, 90}}};

// Painting rules.
inline constexpr int kRubsToApply = 35;
inline constexpr double kStrokeRise = 50;
inline constexpr double kStrokeOutward = 50;
inline constexpr int kTopLashLevel = 4;
inline constexpr double kMiddleX = 384;
// Touches at or below stage y 690 + 2 ratioY2 are on the bars: applicators hide.
inline constexpr double kBarsLineY = 690;
inline constexpr double kLipToolTurn = -1;

// Eye-state timers.
inline constexpr double kLongCheckMs = 1000;
inline constexpr double kShortCheckMs = 200;
inline constexpr double kFadeStep = 0.05;

}  // namespace game::makeup
