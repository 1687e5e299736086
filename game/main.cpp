// The program: opens the portrait window and runs the game, or (--script)
// runs a scenario headless and exits.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>

#include "engine/app/FrameStepper.h"
#include "engine/app/GlWindow.h"
#include "engine/app/LoopTurn.h"
#include "engine/app/SdlTouchInput.h"
#include "engine/render/TextureUploads.h"
#include "engine/runtime/FolderLock.h"
#include "engine/runtime/SdlRuntimeEvents.h"
#include "engine/runtime/StoredRecord.h"
#include "game/core/Music.h"
#include "game/script/ScenarioRunner.h"
#include "game/shell/CannotStart.h"
#include "game/shell/ProgramOptions.h"
#include "game/shell/ScreenFit.h"
#include "game/shell/TivanaSalonProject.h"

namespace {

// The exit status when the game cannot start at all (no display, folder in use).
constexpr int kCannotStart = 3;

void resized(engine::Engine& engine, const engine::GlWindow& window) {
  int width = 0, height = 0;
  window.drawableSize(width, height);
  const engine::Rect& shown = engine.viewport();
  engine.setScreen(width, height, game::centredViewport(shown.width / shown.height, width, height));
}

// The window, or null with one line saying why there is none. A video
// driver that shows nothing is no display: the game would run unseen.
std::unique_ptr<engine::GlWindow> openWindow(const game::ProgramOptions& options) {
  std::unique_ptr<engine::GlWindow> window;
  try {
    window = std::make_unique<engine::GlWindow>("Tivana Rudod", options.screenWidth, options.screenHeight, true);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "no display to show the game on (%s); --script runs a scenario without one\n", error.what());
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!game::driverShowsPictures(driver)) {
    std::fprintf(stderr, "no display to show the game on (only the \"%s\" video driver); --script runs a scenario without one\n",
                 driver);
    return nullptr;
  }
  return window;
}

int play(const game::ProgramOptions& options) {
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  const auto window = openWindow(options);
  if (!window) {
    SDL_Quit();
    return kCannotStart;
  }
  int width = 0, height = 0;
  window->drawableSize(width, height);
  const game::ScreenSize screen = game::portraitScreen(width, height);
  game::TivanaSalonProject app({screen.width, screen.height, true});
  resized(app.engine(), *window);
  app.engine().setWindowKeepsItsPicture(window->keepsItsPicture());
  engine::FrameStepper stepper(app.engine());
  // On the real clock, large pictures go up to the GPU over several frames.
  engine::textureUploads::setSpreadOverFrames(true);
  app.lifecycle().activate();
  Uint64 last = SDL_GetPerformanceCounter();
  while (!app.lifecycle().quitRequested()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) app.lifecycle().requestQuit();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        resized(app.engine(), *window);
      }
      if (engine::GlWindow::lostItsPicture(event)) app.engine().redrawWholeScreen();
      engine::handleSdlEvent(event, app.lifecycle(), app.keys());
      engine::feedTouchEvent(app.engine(), event);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsedMs = engine::msBetween(last, now);
    last = now;
    const int64_t shownBefore = app.engine().shownFrameCount();
    stepper.catchUpMs(elapsedMs);
    engine::presentIfShown(app.engine(), *window, shownBefore);
    engine::waitForNextTurn(stepper, engine::msBetween(last, SDL_GetPerformanceCounter()));
  }
  game::music().stop();
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = game::parseProgramOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "%s\n\n%s", error.c_str(), game::programUsage().c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", game::programUsage().c_str());
    return 0;
  }
  game::applyFolders(*options);
  // Two copies saving into one folder would overwrite each other's stored game.
  const std::string dataFolder = engine::StoredRecord::dataFolder();
  const engine::FolderLock lock(dataFolder);
  if (lock.takenByAnother()) {
    game::sayCannotStart("the game is already running on the data folder \"" + dataFolder + "\"",
                         options->script.empty());
    return kCannotStart;
  }
  if (!options->script.empty()) return game::runScenario(*options, std::cout);
  return play(*options);
}
