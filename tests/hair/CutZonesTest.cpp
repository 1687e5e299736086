// Where the cut tools reach at given levels: the strands, the extension
// zones, the roller slots, and where the cut hair falls.
#include <gtest/gtest.h>

#include "game/pages/hair/CutZones.h"

using namespace game::hair;

TEST(CutZones, StrandsFollowTheLevels) {
  struct Case {
    CutLevels levels;
    double x, y;
    CutZone scissors, slide;
  };
  const CutLevels full{1, 1, 1, 1, 1, 1};
  const Case cases[] = {
      {full, 210, 600, CutZone::Right, CutZone::Right},  // right strand 1 at full length
      {full, 560, 600, CutZone::Left, CutZone::Left},
      {full, 300, 200, CutZone::Top, CutZone::Top},
      {full, 210, 320, CutZone::None, CutZone::Right},  // the slide's upper strands reach higher
      {{1, 1, 6, 1, 1, 1}, 210, 320, CutZone::Right, CutZone::Right},  // cut 6: strands at 312..462
      {{1, 1, 6, 1, 1, 1}, 210, 600, CutZone::None, CutZone::None},    // and no lower slide strands
      {{1, 1, 1, 5, 1, 1}, 210, 600, CutZone::None, CutZone::None},    // slide 5 leaves strands 5, 6
      {{1, 1, 1, 5, 1, 1}, 305, 600, CutZone::Right, CutZone::Right},
      {{1, 1, 1, 6, 1, 1}, 305, 600, CutZone::Right, CutZone::Right},  // slide 6 keeps strand 5
      {{1, 1, 3, 1, 1, 1}, 210, 640, CutZone::Right, CutZone::None},   // below tip + 50 for the slide
      {full, 100, 600, CutZone::None, CutZone::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scissorsZoneAt(c.levels, c.x, c.y), c.scissors) << c.x << "," << c.y;
    EXPECT_EQ(slideZoneAt(c.levels, c.x, c.y), c.slide) << c.x << "," << c.y;
  }
}

TEST(CutZones, ExtensionZonesDoNotOverlap) {
  EXPECT_EQ(extensionZoneAt(300, 200), CutZone::Top);
  EXPECT_EQ(extensionZoneAt(200, 500), CutZone::Right);
  EXPECT_EQ(extensionZoneAt(500, 500), CutZone::Left);
  EXPECT_EQ(extensionZoneAt(384, 329.4), CutZone::None);  // between the top and the sides
  EXPECT_EQ(extensionZoneAt(50, 500), CutZone::None);
}

TEST(CutZones, RollerSlotsByTheSides) {
  struct Case {
    CutLevels levels;
    int count;
    std::vector<int> disabled;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1}, 10, {}},
      {{1, 1, 1, 4, 1, 1}, 7, {5, 7, 9}},    // a right slide over 3 takes the side's three
      {{1, 1, 3, 3, 4, 1}, 8, {9, 10}},      // cut 3 or 4 takes the lowest only
      {{1, 1, 5, 1, 6, 2}, 6, {7, 9, 8, 10}},
      {{4, 5, 1, 3, 6, 5}, 7, {6, 8, 10}},   // style 07
      {{1, 1, 6, 6, 6, 6}, 4, {5, 7, 9, 6, 8, 10}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rollerCount(c.levels), c.count);
    const auto enabled = enabledRollerSlots(c.levels);
    for (int slot : c.disabled) EXPECT_FALSE(enabled[slot - 1]) << "slot " << slot;
  }
  EXPECT_EQ(rollerSlotAt({1, 1, 1, 1, 1, 1}, 376.7, 150), 2);  // the shared edge of slots 1 and 2
  EXPECT_EQ(rollerSlotAt({1, 1, 1, 1, 1, 1}, 300, 470), 7);    // slot 7's second rectangle
  EXPECT_EQ(rollerSlot(7, {1, 1, 1, 3, 1, 1}).at.x, 348.8);    // slot 7 moves in with the slide
  EXPECT_EQ(rollerSlotAt({1, 1, 1, 1, 1, 1}, 100, 100), 0);
}

TEST(CutZones, FallingHairByZoneAndKind) {
  struct Case {
    CutZone zone;
    CutKind kind;
    CutLevels levels;
    size_t pieces;
    engine::Point first;
  };
  const Case cases[] = {
      {CutZone::Top, CutKind::Cut, {2, 1, 1, 1, 1, 1}, 18, {262, 329 - 13 - 30}},
      {CutZone::Right, CutKind::Cut, {1, 1, 2, 1, 1, 1}, 11, {311 - 25, 677}},   // 5 pairs and one
      {CutZone::Left, CutKind::Cut, {1, 1, 1, 1, 3, 4}, 6, {446 - 25, 630}},     // 7 - slide 4 = 3 pairs
      {CutZone::Right, CutKind::Slide, {1, 1, 1, 2, 1, 1}, 10, {212 - 35, 475 - 50}},  // cut 1 gives 5
      {CutZone::Left, CutKind::Slide, {1, 1, 1, 1, 4, 3}, 6, {520, 475 - 50}},
  };
  for (const Case& c : cases) {
    const auto points = fallingHair(c.zone, c.kind, c.levels);
    ASSERT_EQ(points.size(), c.pieces);
    EXPECT_DOUBLE_EQ(points[0].x, c.first.x);
    EXPECT_DOUBLE_EQ(points[0].y, c.first.y);
  }
}
