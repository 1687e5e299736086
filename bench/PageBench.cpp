// The main thread's CPU per displayed frame on each real page, the frame
// drawn and handed to the GL driver, and the page's draw calls.
//
// Each entry of kPages is one benchmark: a name and the road a player takes
// from the cold start to that page's busiest frame, through GameRoad (taps on
// named objects, the menu's fan, the travel bar). To add a page, add one
// entry, e.g.
//   {"hair/tivana", [](GameRoad& road) { return road.chooseCharacter(1); }},
// Then frames run there, timed: touches, frame events, the clock, building
// the batches and sending them to the driver, whose own work on the main
// thread counts too. An entry may also act before each timed frame (a finger
// that keeps moving).
// The CPU column is the main thread's CPU time per frame (median of 5 runs);
// the time column is the wall clock's, waits for the driver's threads
// included; draw_calls is the last frame's count.
#include <benchmark/benchmark.h>

#include <functional>
#include <iostream>

#include "bench/GameRoad.h"
#include "game/core/SharedState.h"
#include "game/pages/hair/CutStage.h"
#include "game/pages/hair/Hair.h"
#include "game/pages/makeup/Makeup.h"
#include "game/pages/nail/Nail.h"

namespace {

using bench::GameRoad;

// The nail station's busiest steady frame: every nail polished, a sticker on
// each, a ring on every finger, both bracelets, and the ring strip open.
bool nailAllDecorated(GameRoad& road) {
  if (!road.chooseCharacter(1)) return false;
  game::CharacterLook& look = game::state().look(1);
  for (int i = 0; i < 10; ++i) look.nail[i] = 10 + i, look.ring[i] = 1 + i, look.sticker[i] = 1 + i;
  look.bracelet = {3, 7};
  game::state().allGuide[5].flags.assign(6, true);
  road.menuButton(6);
  if (!road.pageReady(game::kNail)) return false;
  road.tapNamed("btntool4");
  return road.framesUntil([&] {
    const auto* nail = dynamic_cast<const game::Nail*>(road.page().get());
    return nail && nail->toolPage() == 4 && !nail->shielded();
  });
}
constexpr int kMakeupButton = 5;

// A drag across the stage, one move a frame.
void drag(GameRoad& road, double x1, double y, double x2, int moves) {
  road.engine().touches().enqueue(engine::TouchPhase::Began, x1, y);
  for (int i = 1; i <= moves; ++i) {
    road.engine().touches().enqueue(engine::TouchPhase::Moved, x1 + (x2 - x1) * i / moves, y);
    road.frames(1);
  }
  road.engine().touches().enqueue(engine::TouchPhase::Ended, x2, y);
  road.frames(1);
}

// The wash's busiest steady frame: the shampoo rubbed over every cell twice
// (the tutorial done, so the foam builds up: some 160 bubbles) over the wet
// hair, the shampoo clip holding its foam cap and the markers turning.
bool hairFoamAllOver(GameRoad& road) {
  if (!road.pageReady(game::kTitle)) return false;
  game::state().allGuide[0].flags[0] = true;  // after the stored game is read at the start
  if (!road.chooseCharacter(1)) return false;
  road.tapNamed("btntool1");
  road.frames(250);
  road.tapNamed("btntool2");
  road.frames(130);
  for (int round = 0; round < 2; ++round) {
    for (double y : {198.0, 299.0, 398.0, 474.0, 528.0, 583.0, 638.0, 693.0}) drag(road, 206, y, 564, 40);
  }
  return road.page()->getChildByName("bubble100") != nullptr;
}

struct PageEntry {
  const char* name;
  // Takes the game to the page; false when the road is blocked.
  std::function<bool(GameRoad&)> reach;
  // Before each timed frame, frame number n from 0; none: the page is left alone.
  std::function<void(GameRoad&, int n)> eachFrame{};
};

void moveOnTheForehead(GameRoad& road, int n) {
  road.engine().touches().enqueue(engine::TouchPhase::Moved, 390 + (n % 2 ? 3 : -3), 250);
}

// The makeup page with every sub-guide done, the blush strip up and a colour
// chosen, and a finger down on the forehead: each frame it moves, so the
// blush brush follows it, while the eyes and lashes blink.
bool rubbingBlush(GameRoad& road) {
  if (!road.chooseCharacter(1)) return false;
  for (size_t flag = 0; flag < 6; ++flag) game::state().allGuide[4].flags[flag] = true;
  road.menuButton(kMakeupButton);
  if (!road.pageReady(game::kMakeup)) return false;
  road.frames(60);
  road.tapNamed("btool4");
  road.frames(60);
  const auto* makeup = dynamic_cast<const game::Makeup*>(road.page().get());
  const auto blush = makeup ? makeup->toolBar().sprTool()->getChildByName("bsubtool2") : nullptr;
  if (!blush) return false;
  road.tapOn(*blush);
  road.engine().touches().enqueue(engine::TouchPhase::Began, 390, 250);
  moveOnTheForehead(road, 0);
  road.frames(1);
  const auto brush = makeup->getChildByName("playToolL");
  return makeup->toolBar().nowsub() == 2 && brush && brush->visible();
}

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
    {"nail/all-decorated-rings-strip", nailAllDecorated},
    {"makeup/rubbing-blush", rubbingBlush, moveOnTheForehead},
    {"hair/shampoo-foam-all-over", hairFoamAllOver},
    // The cut stage's busiest frame: the style book
    // down over it, the live hair, the tutorial layer and the cut trail's
    // emitter all running. The wash is handed over at once (the player's
    // shower, shampoo, dryer and brush lead to the same hand-over).
    {"hair/cut-stage-book",
     [](GameRoad& road) {
       if (!road.chooseCharacter(2)) return false;
       auto& hair = static_cast<game::Hair&>(*road.page());
       hair.removeStoredHair();
       hair.cutProcess();
       if (!road.framesUntil([&] { return hair.cut() != nullptr; })) return false;
       road.frames(70);  // the hand-over's cover goes
       road.tapOn(*hair.cutButton(0));
       return road.framesUntil([&] { return hair.cut()->book() && hair.cut()->book()->isDown(); });
     }},
    {"haircolor/zuli",
     [](GameRoad& road) {
       if (!road.chooseCharacter(2)) return false;
       road.menuButton(4);
       return road.pageReady(game::kHairColor);
     }},
};

void framesOn(benchmark::State& state, const PageEntry& entry) {
  GameRoad road;
  if (!entry.reach(road)) {
    state.SkipWithError("the road to the page is blocked");
    return;
  }
  road.frames(60);  // past the page's own fades
  int n = 0;
  for (auto _ : state) {
    if (entry.eachFrame) entry.eachFrame(road, n++);
    road.frames(1);
  }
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
