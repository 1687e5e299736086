/*
 * Holds the fixed geometry that the nail page's parts look up by finger, side or tool page. Finger
 * tables run from the screen-left little finger (0) to the screen-right one (9), and their order
 * must agree: zone n belongs to index n - 1, and the burst and follow points use the same index.
 * Zones that never change are built once, on first use; the wrist zones depend on ratioY2 and are
 * built at each call.
 */
#include "game/pages/nail/NailLayout.h"

namespace game::nail {

// Indices 4 and 5, the two thumbs, give "L5" and "R1".
std::string fingerName(int index) {
  return index < 5 ? "L" + std::to_string(index + 1) : "R" + std::to_string(index - 4);
}

bool isThumb(int finger) { return finger == 4 || finger == 5; }

// Changes a copy, so the nail's own place keeps its scale.
ClipPlace stickerPlace(int finger) {
  ClipPlace place = kNailPlaces[finger];
  if (isThumb(finger)) place.scale = 0.8;
  return place;
}

const HitZones& nailZones() {
  static const HitZones zones([] {
    // The zones do not overlap, so a touch picks at most one nail. The right hand mirrors the
    // left: 12.8 + 65 + 620.25 makes 698.05, and so does 82.95 + 65 + 550.1 for the next pair.
    const engine::Point corners[kFingers] = {{12.8, 409.8},  {82.95, 491.85}, {157.25, 518.15}, {233.6, 484.6},
                                             {284, 319},     {350, 319},      {399.45, 484.6},  {475.8, 518.15},
                                             {550.1, 491.85}, {620.25, 409.8}};
    std::vector<engine::Rect> rects;
    for (const auto& c : corners) rects.push_back({c.x, c.y, 65, 72});
    return rects;
  }());
  return zones;
}

const HitZones& ringZones() {
  // Ring zones reach into nail zones: the second finger's runs down to 542.95, while its nail
  // starts at 491.85. A drop must therefore be tested against the table of its own kind.
  static const HitZones zones({{20.55, 311.35, 65, 155},
                               {87.05, 352.95, 60, 190},
                               {147.35, 360.3, 60, 215},
                               {207.6, 348.25, 85, 190},
                               {260.75, 248.3, 80, 95},
                               {358.55, 248.3, 80, 95},
                               {406.7, 348.25, 85, 190},
                               {491.95, 360.3, 60, 215},
                               {552.25, 352.95, 60, 190},
                               {613.25, 311.35, 65, 155}});
  return zones;
}

HitZones wristZones(double ratioY2) {
  // The top grows with ratioY2 up to the stage's edge while the bottom stays at 240: a ratioY2 of
  // 30 gives y -30 and height 270.
  return HitZones({{40, -ratioY2, 235, 240 + ratioY2}, {420, -ratioY2, 235, 240 + ratioY2}});
}

const HitZones& palmZones() {
  static const HitZones zones({{38.4, 177.6, 260, 240}, {397.7, 177.6, 260, 240}});
  return zones;
}

const std::array<engine::Point, kFingers> kNailBurst{{{25, 220},
                                                      {55, 265},
                                                      {90, 280},
                                                      {130, 265},
                                                      {160, 175},
                                                      {185, 175},
                                                      {215, 265},
                                                      {255, 280},
                                                      {300, 265},
                                                      {330, 220}}};
const std::array<engine::Point, kFingers> kRingBurst{{{33, 170},
                                                      {60, 190},
                                                      {90, 195},
                                                      {115, 190},
                                                      {140, 135},
                                                      {205, 135},
                                                      {230, 190},
                                                      {260, 195},
                                                      {290, 190},
                                                      {315, 170}}};
const std::array<engine::Point, 2> kBraceletBurst{{{55, 22}, {225, 22}}};
// Added to the touch by NailDecorate::follow: the first ring, held at page point (100, 300),
// stands at (138, 342.75).
const std::array<engine::Point, kFingers> kRingFollow{{{38, 42.75},
                                                       {45, 39.75},
                                                       {49, 32.75},
                                                       {53, 22.75},
                                                       {58, 9.75},
                                                       {23, 53.75},
                                                       {34, 47.75},
                                                       {42, 39.75},
                                                       {47, 33.75},
                                                       {53, 28.75}}};

const StripTable& stripTable(int page) {
  // Rows follow pages 1 to 6. The ring row's 1285 gives a background of 1280, a drag bound of 680
  // and an arrow limit of 114 x 5 = 570. The length row's bound and limit are both 0, so its strip
  // has no travel.
  static const std::array<StripTable, 6> tables{{
      {10, false, 32, 30, 116, 1177, 5},
      {10, false, 32, 30, 116, 1177, 5},
      {11, true, 12, 30, 197, 2166, 7},
      {11, true, 26, 55, 114, 1285, 5},
      {10, false, 26, 40, 115.5, 1170, 5},
      {3, false, 76, 45, 167.5, 600, 0},
  }};
  // The remover, page 7, and numbers out of range get page 1's row.
  return tables[(page >= 1 && page <= 6 ? page : 1) - 1];
}

}  // namespace game::nail
