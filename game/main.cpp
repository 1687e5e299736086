// The program: opens the portrait window and runs the game's frame loop.
#include <SDL.h>

#include <cstdio>

#include "engine/app/Engine.h"
#include "engine/app/FrameStepper.h"
#include "engine/app/GlWindow.h"
#include "engine/app/SdlTouchInput.h"
#include "engine/time/PlatformTime.h"

int main(int, char**) {
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  engine::GlWindow window("Tivana Rudod", 576, 768, true);
  engine::Engine engine(768, 1024, true);
  engine.setScreen(576, 768, {0, 0, 576, 768});
  engine::FrameStepper stepper(engine);
  engine.start();
  Uint64 last = SDL_GetPerformanceCounter();
  for (bool running = true; running;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
      engine::feedTouchEvent(engine, event);
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsedMs = (now - last) * 1000.0 / SDL_GetPerformanceFrequency();
    last = now;
    const int64_t framesBefore = engine.frameCount();
    stepper.advanceMs(elapsedMs);
    if (engine.frameCount() != framesBefore) window.present();
    SDL_Delay(1);
  }
  SDL_Quit();
  return 0;
}
