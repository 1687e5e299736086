// SDL's mouse and finger events become the one touch, in stage coordinates.
#include <gtest/gtest.h>

#include "engine/app/SdlTouchInput.h"
#include "engine/display/Quad.h"
#include "engine/display/Touch.h"
#include "tests/support/EngineHarness.h"

using namespace engine;

namespace {
// The event starts zeroed, so fields not set here are 0. `x` and `y` are window pixels, and a
// `which` of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels: 0.5 across the 768-unit stage
// is 384.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

struct Heard {
  std::vector<std::pair<TouchPhase, Point>> touches;
};

// A 384 x 683 window showing a 768 x 1366 stage: one stage unit is half a pixel.
testkit::EngineHarness halfScaleStage(Heard& heard) {
  testkit::EngineHarness h(768, 1366, testkit::EngineHarness::Drawing::None);
  h.engine().setScreen(384, 683, {0, 0, 384, 683});
  // The listener keeps a reference to `heard`, so `heard` must outlive the harness; the tests
  // declare it first for that reason.
  h.stage().addEventListener(events::kTouch, [&heard](Event& e) {
    const Touch& t = static_cast<TouchEvent&>(e).touch();
    heard.touches.push_back({t.phase, {t.globalX, t.globalY}});
  });
  return h;
}
}  // namespace

TEST(SdlTouchInput, MouseActsAsAFingerWhileItsButtonIsDown) {
  Heard heard;
  auto h = halfScaleStage(heard);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 10;
  feedTouchEvent(h.engine(), motion);  // no button down: nothing
  feedTouchEvent(h.engine(), mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
  motion.motion.x = 110;
  motion.motion.y = 200;
  feedTouchEvent(h.engine(), motion);
  feedTouchEvent(h.engine(), mouseButton(SDL_MOUSEBUTTONUP, 110, 200));
  // A touch SDL copied into a mouse event is not counted twice.
  feedTouchEvent(h.engine(), mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
  h.frames(1);
  ASSERT_EQ(heard.touches.size(), 3u);
  EXPECT_EQ(heard.touches[0].first, TouchPhase::Began);
  // Window pixel (100, 200) doubles to (200, 400) on the stage.
  EXPECT_DOUBLE_EQ(heard.touches[0].second.x, 200);
  EXPECT_DOUBLE_EQ(heard.touches[0].second.y, 400);
  EXPECT_EQ(heard.touches[2].first, TouchPhase::Ended);
  EXPECT_DOUBLE_EQ(heard.touches[2].second.x, 220);
}

TEST(SdlTouchInput, OnlyTheFirstFingerCounts) {
  Heard heard;
  auto h = halfScaleStage(heard);
  feedTouchEvent(h.engine(), finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  // Finger 8 lands while 7 is still down, so its press and its move are both dropped. Only finger
  // 7's press and release remain.
  feedTouchEvent(h.engine(), finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
  feedTouchEvent(h.engine(), finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
  feedTouchEvent(h.engine(), finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  h.frames(1);
  ASSERT_EQ(heard.touches.size(), 2u);
  EXPECT_NEAR(heard.touches[0].second.x, 384, 1e-3);
  EXPECT_EQ(heard.touches[1].first, TouchPhase::Ended);
  // The release carries its own position: 0.25 * 768 = 192.
  EXPECT_NEAR(heard.touches[1].second.x, 192, 1e-3);
}

TEST(SdlTouchInput, AStoppedEngineTakesNoTouches) {
  Heard heard;
  auto h = halfScaleStage(heard);
  h.engine().stop();
  feedTouchEvent(h.engine(), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  feedTouchEvent(h.engine(), finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
  // Running again before the frame shows that the touches were dropped when fed, not kept back
  // until the restart.
  h.engine().start();
  h.frames(1);
  EXPECT_TRUE(heard.touches.empty());
}

TEST(SdlTouchInput, AFingerLeftDownWhenTheGameWentAwayDoesNotBlockTheNextTouch) {
  Heard heard;
  auto h = halfScaleStage(heard);
  feedTouchEvent(h.engine(), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  h.frames(1);
  SDL_Event away{};
  away.type = SDL_APP_WILLENTERBACKGROUND;
  // If finger 1 still counted as down after this, finger 2 would be ignored as a second finger.
  feedTouchEvent(h.engine(), away);
  h.engine().stop();
  h.engine().start();  // back again; the first finger's release was never seen
  feedTouchEvent(h.engine(), finger(SDL_FINGERDOWN, 2, 0.25f, 0.25f));
  feedTouchEvent(h.engine(), finger(SDL_FINGERUP, 2, 0.25f, 0.25f));
  h.frames(1);
  // Finger 1's Began, then finger 2's Began and Ended. No Ended is made up for finger 1.
  ASSERT_EQ(heard.touches.size(), 3u);
  EXPECT_EQ(heard.touches[1].first, TouchPhase::Began);
  EXPECT_EQ(heard.touches[2].first, TouchPhase::Ended);
}
