// The engine's own CPU per displayed frame on each real page, apart from the
// GL driver's work, and the page's draw calls.
//
// Each entry of kPages is one benchmark: a name and the road a player takes
// from the cold start to that page's busiest frame, through GameRoad (taps on
// named objects, the menu's fan, the travel bar). To add a page, add one
// entry, e.g.
//   {"hair/tivana", [](GameRoad& road) { return road.chooseCharacter(1); }},
// Then frames run there, timed: touches, frame events, the clock and building
// the batches (the painter sends nothing to the driver).
// The CPU column is the main thread's time per frame (median of 5 runs);
// draw_calls is the last frame's count.
#include <benchmark/benchmark.h>

#include <functional>
#include <iostream>

#include "bench/GameRoad.h"
#include "game/core/SharedState.h"

namespace {

using bench::GameRoad;

struct PageEntry {
  const char* name;
  // Takes the game to the page; false when the road is blocked.
  std::function<bool(GameRoad&)> reach;
};

const PageEntry kPages[] = {
    {"title", [](GameRoad& road) { return road.pageReady(game::kTitle); }},
    {"options",
     [](GameRoad& road) {
       if (!road.pageReady(game::kTitle)) return false;
       road.tapNamed("btnoption");
       return road.pageReady(game::kOption);
     }},
    {"travel/tivana", [](GameRoad& road) { return road.chooseCharacter(1) && road.travelTo(1); }},
    {"travel/zuli", [](GameRoad& road) { return road.chooseCharacter(2) && road.travelTo(1); }},
};

void framesOn(benchmark::State& state, const PageEntry& entry) {
  GameRoad road;
  if (!entry.reach(road)) {
    state.SkipWithError("the road to the page is blocked");
    return;
  }
  road.frames(60);  // past the page's own fades
  for (auto _ : state) road.frames(1);
  state.counters["draw_calls"] = road.engine().lastDrawCalls();
}

}  // namespace

int main(int argc, char** argv) {
  for (const PageEntry& entry : kPages) {
    benchmark::RegisterBenchmark((std::string("page/") + entry.name).c_str(),
                                 [&entry](benchmark::State& state) { framesOn(state, entry); })
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(600)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
