/*
 * Checks how activation, deactivation and key presses reach their listeners, first by direct calls
 * and then through SDL events. A Keys object is built on a Lifecycle: a key press runs the key
 * listeners in order, and a back press that none of them prevents asks that Lifecycle to quit. SDL
 * events go through one handler that turns them into calls on the same two objects. Each test
 * builds its own pair, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Keys.h"
#include "engine/runtime/Lifecycle.h"
#include "engine/runtime/SdlRuntimeEvents.h"

namespace {

using engine::KeyEvent;
using engine::Keys;
using engine::Lifecycle;

TEST(Lifecycle, ListenersRunInRegistrationOrder) {
  Lifecycle app;
  std::vector<std::string> calls;
  app.onActivate([&] { calls.push_back("shell activate"); });
  const auto removed = app.onActivate([&] { calls.push_back("removed"); });
  // Registers another listener while the activation is still running its list. The new one must
  // not run in that same round, so its text is absent from the expected calls.
  app.onActivate([&] {
    calls.push_back("rate prompt activate");
    app.onActivate([&] { calls.push_back("added during the call"); });
  });
  app.onDeactivate([&] { calls.push_back("shell deactivate"); });
  // Removal uses the handle that registration returned, and the listeners around the removed one
  // keep their order.
  app.removeActivateListener(removed);

  app.activate();
  EXPECT_TRUE(app.isActive());
  app.deactivate();
  EXPECT_FALSE(app.isActive());
  EXPECT_EQ(calls, (std::vector<std::string>{"shell activate", "rate prompt activate", "shell deactivate"}));
}

TEST(Keys, BackIsPreventedMenuAndSearchKeepTheirDefault) {
  Lifecycle app;
  Keys keys(app);
  std::vector<int> seenByLater;
  // The shell's handler: show the exit dialog, stop the event, prevent leaving on back only.
  keys.onKeyDown([](KeyEvent& event) {
    // Keeps the event from the second listener, which is why seenByLater stays empty. Stopping an
    // event and preventing its default are separate flags, so this alone would not keep back from
    // quitting.
    event.stopImmediatePropagation();
    if (event.code() == engine::kKeyBack) event.preventDefault();
  });
  keys.onKeyDown([&](KeyEvent& event) { seenByLater.push_back(event.code()); });

  const auto back = keys.keyDown(engine::kKeyBack);
  EXPECT_TRUE(back.defaultPrevented());
  EXPECT_FALSE(app.quitRequested());
  for (const int code : {engine::kKeyMenu, engine::kKeySearch}) {
    const auto event = keys.keyDown(code);
    EXPECT_TRUE(event.propagationStopped());
    EXPECT_FALSE(event.defaultPrevented());
  }
  // Menu and search went through unprevented and still no quit was requested: of these three keys
  // only back has quitting as its default.
  EXPECT_FALSE(app.quitRequested());
  EXPECT_TRUE(seenByLater.empty());
}

TEST(Keys, BackWhoseDefaultIsNotPreventedQuits) {
  Lifecycle app;
  Keys keys(app);
  int seen = 0;
  keys.onKeyDown([&](KeyEvent&) { ++seen; });
  keys.keyDown(engine::kKeyBack);
  EXPECT_EQ(seen, 1);
  EXPECT_TRUE(app.quitRequested());
}

SDL_Event windowEvent(Uint8 kind) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = kind;
  return event;
}

SDL_Event appEvent(Uint32 type) {
  // Zeroed first, so that fields a test does not set hold no leftover values.
  SDL_Event event{};
  event.type = type;
  return event;
}

SDL_Event keyPress(SDL_Keycode key, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

TEST(SdlRuntimeEvents, MinimiseAndBackgroundDeactivateRestoreAndForegroundActivate) {
  Lifecycle app;
  Keys keys(app);
  std::string calls;
  app.onActivate([&] { calls += "A"; });
  app.onDeactivate([&] { calls += "D"; });
  // Without this the app would not yet be active, and the first minimise would have nothing to
  // deactivate.
  app.activate();  // the first activation, from the main loop
  const SDL_Event sequence[] = {
      windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),         // not a deactivation
      windowEvent(SDL_WINDOWEVENT_MINIMIZED),          // D
      windowEvent(SDL_WINDOWEVENT_MINIMIZED),          // already in the background
      windowEvent(SDL_WINDOWEVENT_RESTORED),           // A
      windowEvent(SDL_WINDOWEVENT_RESTORED),           // restored from maximised: already active
      appEvent(SDL_APP_WILLENTERBACKGROUND),           // D
      appEvent(SDL_APP_DIDENTERBACKGROUND),            // ignored
      appEvent(SDL_APP_WILLENTERFOREGROUND),           // ignored
      appEvent(SDL_APP_DIDENTERFOREGROUND),            // A
      windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
  };
  for (const auto& event : sequence) engine::handleSdlEvent(event, app, keys);
  // One letter for each real change of state: the first activation, then D and A for the window
  // pair, then D and A for the app pair. Repeated and focus events add none.
  EXPECT_EQ(calls, "ADADA");
}

TEST(SdlRuntimeEvents, HardwareKeysBecomeThePlatformCodes) {
  Lifecycle app;
  Keys keys(app);
  std::vector<int> codes;
  keys.onKeyDown([&](KeyEvent& event) {
    codes.push_back(event.code());
    // Keeps the back presses in this loop from requesting a quit, so the quit checked at the end
    // can come only from `unhandled`, which shares the same app.
    event.preventDefault();
  });
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_MENU, SDLK_APPLICATION, SDLK_AC_SEARCH, SDLK_a}) {
    engine::handleSdlEvent(keyPress(key), app, keys);
  }
  // A held key's repeats are not handled: the call returns false and adds no code to the list
  // below.
  EXPECT_FALSE(engine::handleSdlEvent(keyPress(SDLK_ESCAPE, /*repeat=*/true), app, keys));
  // Six keys give five codes, because the letter has no platform code and reaches no listener.
  // Escape counts as back, and the application key as menu.
  EXPECT_EQ(codes, (std::vector<int>{engine::kKeyBack, engine::kKeyBack, engine::kKeyMenu, engine::kKeyMenu,
                                     engine::kKeySearch}));
  EXPECT_EQ(engine::kKeyMenu, 16777234);
  EXPECT_EQ(engine::kKeyBack, 16777238);
  EXPECT_EQ(engine::kKeySearch, 16777247);

  Keys unhandled(app);
  engine::handleSdlEvent(keyPress(SDLK_ESCAPE), app, unhandled);
  EXPECT_TRUE(app.quitRequested());
}

}  // namespace
