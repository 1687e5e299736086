// The program: opens the portrait window and runs the game, or (--script)
// runs a scenario headless and exits.
#include <SDL.h>

#include <cstdio>
#include <iostream>

#include "engine/app/FrameStepper.h"
#include "engine/app/GlWindow.h"
#include "engine/app/SdlTouchInput.h"
#include "engine/runtime/SdlRuntimeEvents.h"
#include "game/core/Music.h"
#include "game/script/ScenarioRunner.h"
#include "game/shell/ProgramOptions.h"
#include "game/shell/TivanaSalonProject.h"

namespace {

// The largest rectangle of the stage's shape in the middle of the window.
engine::Rect fittedViewport(const engine::Engine& engine, int width, int height) {
  const engine::Rect& shown = engine.viewport();
  const double shape = shown.width / shown.height;
  double w = width, h = width / shape;
  if (h > height) h = height, w = height * shape;
  return {(width - w) / 2, (height - h) / 2, w, h};
}

void resized(engine::Engine& engine, const engine::GlWindow& window) {
  int width = 0, height = 0;
  window.drawableSize(width, height);
  engine.setScreen(width, height, fittedViewport(engine, width, height));
}

int play(const game::ProgramOptions& options) {
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  game::applyFolders(options);
  engine::GlWindow window("Tivana Rudod", options.screenWidth, options.screenHeight, true);
  int width = 0, height = 0;
  window.drawableSize(width, height);
  game::TivanaSalonProject app({width, height, true});
  engine::FrameStepper stepper(app.engine());
  app.lifecycle().activate();
  Uint64 last = SDL_GetPerformanceCounter();
  while (!app.lifecycle().quitRequested()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) app.lifecycle().requestQuit();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        resized(app.engine(), window);
      }
      engine::handleSdlEvent(event, app.lifecycle(), app.keys());
      engine::feedTouchEvent(app.engine(), event);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsedMs = (now - last) * 1000.0 / SDL_GetPerformanceFrequency();
    last = now;
    const int64_t framesBefore = app.engine().frameCount();
    stepper.advanceMs(elapsedMs);
    if (app.engine().frameCount() != framesBefore) window.present();
    SDL_Delay(1);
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
  if (!options->script.empty()) return game::runScenario(*options, std::cout);
  return play(*options);
}
