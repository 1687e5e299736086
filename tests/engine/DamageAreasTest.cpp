// The parts of the screen drawn again: each change lands inside some part,
// and parts that cover most of the screen become the whole screen.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DamageAreas.h"

using namespace engine;

namespace {
// 100 x 80 is 8000 pixels, so three quarters of the screen is 6000.
constexpr int kWidth = 100, kHeight = 80;
const Rect kScreen{0, 0, kWidth, kHeight};

struct Case {
  const char* what;
  std::vector<Rect> added;
  // Compared as a list, so the order of the parts counts as well.
  std::vector<Rect> areas;
};

// The joining rectangle spans x 10 to 50 and touches both parts, giving one part from 0 to 60 that
// keeps the greater height of 10. A height of 59 is 5900 pixels and stays a part, while two strips
// of 3000 reach 6000 and become the screen. In the last row the second rectangle sticks out past
// the edges, yet the area stays the screen.
const Case kCases[] = {
    {"a rectangle inside a part leaves it as it is",
     {{10, 10, 30, 30}, {15, 12, 5, 5}},
     {{10, 10, 30, 30}}},
    {"a rectangle that sticks out of a part on one side grows it",
     {{10, 10, 30, 30}, {15, 12, 30, 5}},
     {{10, 10, 35, 30}}},
    {"a rectangle that covers a part takes its place",
     {{10, 10, 5, 5}, {5, 5, 20, 20}},
     {{5, 5, 20, 20}}},
    {"parts apart stay apart",
     {{0, 0, 10, 10}, {50, 50, 10, 10}},
     {{0, 0, 10, 10}, {50, 50, 10, 10}}},
    {"a rectangle between two parts joins them",
     {{0, 0, 10, 10}, {50, 0, 10, 10}, {10, 0, 40, 5}},
     {{0, 0, 60, 10}}},
    {"parts short of three quarters of the screen stay parts",
     {{0, 0, 100, 59}},
     {{0, 0, 100, 59}}},
    {"parts covering three quarters of the screen become all of it",
     {{0, 0, 100, 30}, {0, 40, 100, 30}},
     {kScreen}},
    {"nothing added to the whole screen changes it",
     {{0, 0, 100, 60}, {95, 75, 30, 30}},
     {kScreen}},
};
}  // namespace

TEST(DamageAreas, EachChangeLandsInsideAPartAndMostOfTheScreenIsAllOfIt) {
  for (const Case& c : kCases) {
    DamageAreas damage(kWidth, kHeight);
    for (const Rect& each : c.added) damage.add(each);
    EXPECT_EQ(damage.areas(), c.areas) << c.what;
    // The flag must agree with the list: set exactly when the screen is the single part.
    EXPECT_EQ(damage.whole(), c.areas == std::vector<Rect>{kScreen}) << c.what;
  }
}
