// The offscreen window (tests, benchmarks, scripted runs) says that its
// buffer keeps its picture across presents, and it does: the engine may then
// draw into it only what changed, as into a real window that keeps it.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/app/GlWindow.h"
#include "tests/support/EngineHarness.h"

TEST(GlWindow, TheOffscreenWindowKeepsItsPictureAcrossPresentsAndSaysSo) {
  engine::GlWindow& window = testkit::ensureGl();
  ASSERT_TRUE(window.keepsItsPicture());

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  for (int present = 0; present < 3; ++present) window.present();
  EXPECT_EQ(testkit::readWindow(4, 4).argbAt(1, 1), 0xFFFF00FFu);
}
