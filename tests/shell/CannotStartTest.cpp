// Which video drivers show the player anything, for the reason a game that
// cannot start gives in a message box.
#include <gtest/gtest.h>

#include "game/shell/CannotStart.h"

namespace {

TEST(CannotStart, OnlyADriverThatShowsPicturesIsADisplay) {
  for (const char* driver : {"x11", "wayland", "KMSDRM", "windows", "cocoa"}) {
    EXPECT_TRUE(game::driverShowsPictures(driver)) << driver;
  }
  for (const char* driver : {"offscreen", "dummy", static_cast<const char*>(nullptr)}) {
    EXPECT_FALSE(game::driverShowsPictures(driver)) << (driver ? driver : "none");
  }
}

}  // namespace
