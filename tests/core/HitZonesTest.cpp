// Page rectangles tried in order: edges, order, the stage-to-page shift and rectangle overlap.
#include <gtest/gtest.h>

#include "game/core/HitZones.h"

using game::HitZones;

namespace {

// Two zones that overlap in x 50..60 and a third apart.
const HitZones kZones({{10.5, 20, 50, 30}, {50, 20, 40, 30}, {200, 300, 10, 10}});

TEST(HitZones, PointsAgainstHalfOpenRectanglesInOrder) {
  struct Case {
    double x, y;
    int zone;
  } cases[] = {
      {10.5, 20, 1},     // top-left corner is inside
      {10.49, 25, 0},    // just left of it
      {55, 30, 1},       // in both: the first listed wins
      {60.5, 30, 2},     // the first's right edge belongs to the next one
      {89.99, 49.99, 2}, // last point inside
      {90, 30, 0},       // right edge is outside
      {70, 50, 0},       // bottom edge is outside
      {205, 305, 3},
      {500, 500, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(kZones.at(c.x, c.y), c.zone) << c.x << "," << c.y;
}

TEST(HitZones, StageTouchIsTakenLessThePageOffset) {
  EXPECT_EQ(kZones.atStage(205, 305 + 171, 171), 3);
  EXPECT_EQ(kZones.atStage(205, 305, 171), 0);
  EXPECT_EQ(kZones.atStage(205, 305, 0), 3);
}

TEST(HitZones, RectangleOverlapNeedsSharedArea) {
  EXPECT_EQ(kZones.overlapping({0, 0, 10.5, 100}), 0);   // touches the first zone's left edge only
  EXPECT_EQ(kZones.overlapping({0, 0, 10.6, 100}), 1);
  EXPECT_EQ(kZones.overlapping({85, 45, 200, 200}), 2);  // the second before the third
  EXPECT_EQ(kZones.overlapping({205, 305, 100, 100}), 3);
  EXPECT_EQ(HitZones().at(0, 0), 0);
}

}  // namespace
