#pragma once
#include <array>
#include <string>

#include "engine/geom/Rect.h"
#include "game/core/HitZones.h"
#include "game/layout/NailPlaces.h"

namespace game::nail {

// Tool pages, numbered like the tool buttons ("btntool" + page).
enum ToolPage { kPolishA = 1, kPolishB = 2, kBracelets = 3, kRings = 4, kStickers = 5, kLength = 6, kRemover = 7 };
constexpr int kToolCount = 7;
// The tool of each slot of the main bar, left to right.
constexpr std::array<int, kToolCount> kToolOfSlot{kLength, kPolishA, kPolishB, kBracelets, kRings, kStickers, kRemover};
constexpr double kToolPitch = 109.7, kToolY = 918;

using layout::kFingers;
constexpr int kRingItems = 11, kBraceletItems = 11, kStickerItems = 10;
// "L1".."L5" for finger index 0..4 (the screen-left hand, little finger to
// thumb, drawn mirrored), "R1".."R5" for 5..9.
std::string fingerName(int index);

// Where the nails, rings and bracelets go (braceletL, braceletR).
using layout::ClipPlace;
using layout::kBraceletPlaces;
using layout::kNailPlaces;
using layout::kRingPlaces;
// Stickers sit on their nails, smaller on the two thumbs.
ClipPlace stickerPlace(int finger);
// The two thumbs show the "nailThumb" frames, the fingers the "nail" ones.
bool isThumb(int finger);

// Degrees to radians as the game has always turned its pictures.
constexpr double kDegree = 0.01746031746031746;

// Zones of the hands, in page units (a stage touch is taken less ratioY2).
const HitZones& nailZones();
const HitZones& ringZones();
HitZones wristZones(double ratioY2);
const HitZones& palmZones();

// Burst points (page units before the burst's own scale): over each nail,
// over each ring, over each wrist.
extern const std::array<engine::Point, kFingers> kNailBurst;
extern const std::array<engine::Point, kFingers> kRingBurst;
extern const std::array<engine::Point, 2> kBraceletBurst;
// Where a worn ring being dragged stands from the finger.
extern const std::array<engine::Point, kFingers> kRingFollow;

// The strip of one tool page.
struct StripTable {
  int items;
  bool lastFirst;       // the last item leads the strip (bracelets, rings)
  double firstX, y, pitch;
  int listedWidth;      // the page's width list; the background is a tenth of it, drawn at x10
  int arrowPitches;     // the right arrow steps while |x| + 5 < pitch x this
  double arrowLimit() const { return pitch * arrowPitches; }
  double backgroundWidth() const { return listedWidth / 10 * 10; }
  double dragBound() const { return backgroundWidth() - kWindowWidth; }
  // The item in strip slot s (0-based).
  int itemOfSlot(int slot) const { return lastFirst ? (slot == 0 ? items - 1 : slot - 1) : slot; }
  static constexpr double kWindowWidth = 600;
};
const StripTable& stripTable(int page);
constexpr double kStripBackgroundHeight = 180;

// The strip holder and the bar lines.
constexpr double kHolderX = 85, kHolderY = 680, kWindowHeight = 175;
constexpr double kMinorBarX = 34.3, kMinorBarY = 622.55, kMainBarY = 894.75;
constexpr double kBarDownLine = 962.55;  // the holder's y when the bar is down (+ ratioY2)
constexpr double kLeftArrowX = 8, kRightArrowX = 710, kArrowY = 734;
constexpr double kMarkerX = 10, kMarkerY = 869, kMarkerTurn = 0.2;

// Fixed lines of the tools, in stage units.
constexpr double kTissueLine = 909;   // the tissue hides from here down, whatever ratioY2 is
constexpr double kDragOutLine = 662;  // + 2 x ratioY2: above it a decoration has left the strip
constexpr double kDecorLine = 725;    // pads and pillow: x beyond this always changes the pad
constexpr double kPillowLine = 370;   // + ratioY2
constexpr int kRubsToWipe = 20;

}  // namespace game::nail
