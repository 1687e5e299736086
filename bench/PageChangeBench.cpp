// Each page change, and the cold start, on the real clock: the game's own
// loop (platform time from the wall clock with its catch-up capped, every
// frame drawn, sent to the driver and shown) from the tap until the new page
// shows with the hub's cover gone. Its fixed waits are the same change on the
// virtual clock, where the loop turns every millisecond as the game's does at
// its quickest, and every picture is there at the turn after it is asked for
// and goes up to the GPU whole: the cover's fades, the hub's delays, the
// voices, and one turn per load step.
// Printed per change: the virtual time; over 5 real runs, the median time, how
// far the median and the quickest run go beyond the virtual time; the
// longest time between two shown frames and the most shown frames longer than
// 33 ms in one run; and the longest single texture upload, in the main
// thread's CPU time. A real run quicker than the virtual one would mean the
// virtual time is no lower bound and hides real work: the bench then says so
// and fails.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/GameRoad.h"
#include "engine/render/Texture.h"
#include "engine/time/PlatformTime.h"
#include "game/core/SharedState.h"

namespace {

using bench::GameRoad;

constexpr int kTitleButton = 9;

struct Change {
  std::string name;
  // On the virtual clock: to the page the change starts from.
  std::function<bool(GameRoad&)> from;
  // The change itself, until the new page is ready.
  std::function<bool(GameRoad&)> change;
};

const std::vector<Change> kChanges = {
    {"cold start -> title", [](GameRoad&) { return true; }, [](GameRoad& road) { return road.titleReady(); }},
    {"title -> options", [](GameRoad& road) { return road.titleReady(); },
     [](GameRoad& road) {
       road.tapNamed("btnoption");
       return road.pageReady(game::kOption);
     }},
    {"options -> title",
     [](GameRoad& road) {
       if (!road.titleReady()) return false;
       road.tapNamed("btnoption");
       return road.pageReady(game::kOption);
     },
     [](GameRoad& road) {
       road.tapNamed("btnBack");
       return road.pageReady(game::kTitle);
     }},
    {"title -> hair (Tivana)", [](GameRoad& road) { return road.titleReady(); },
     [](GameRoad& road) { return road.chooseCharacter(1); }},
    {"hair -> travel 1", [](GameRoad& road) { return road.chooseCharacter(1); },
     [](GameRoad& road) { return road.travelTo(1); }},
    {"travel -> title", [](GameRoad& road) { return road.chooseCharacter(1) && road.travelTo(1); },
     [](GameRoad& road) {
       road.menuButton(kTitleButton);
       return road.pageReady(game::kTitle);
     }},
};

// Into a station from the hair page, and out of it to the title.
std::vector<Change> stationChanges(int station, const std::string& name) {
  const auto reach = [station](GameRoad& road) { return road.chooseCharacter(1) && road.openStation(station); };
  return {{"hair -> " + name, [](GameRoad& road) { return road.chooseCharacter(1); },
           [station](GameRoad& road) { return road.openStation(station); }},
          {name + " -> title", reach, [](GameRoad& road) {
             road.menuButton(kTitleButton);
             return road.pageReady(game::kTitle);
           }}};
}

std::vector<Change> allChanges() {
  std::vector<Change> changes = kChanges;
  for (const auto& [station, name] : {std::pair{game::kHairColor, "hair colour"}, std::pair{game::kMakeup, "makeup"},
                                      std::pair{game::kNail, "nail"}}) {
    const auto more = stationChanges(station, name);
    changes.insert(changes.end(), more.begin(), more.end());
  }
  return changes;
}

// Milliseconds of one change, or -1 when its road is blocked.
double virtualMs(const Change& change) {
  GameRoad road;
  if (!change.from(road)) return -1;
  // Pictures go up whole here: the frames that tiles take are not a fixed wait.
  road.setClock(GameRoad::Clock::Virtual);
  const double start = engine::platformTime().nowMs();
  if (!change.change(road)) return -1;
  return engine::platformTime().nowMs() - start;
}

// One real run: its milliseconds (-1 when blocked), the frames it showed and
// its longest single texture upload.
struct RealRun {
  double ms = -1;
  GameRoad::ShownFrames shown;
  double longestUploadMs = 0;
};

RealRun realRun(const Change& change) {
  GameRoad road;
  if (!change.from(road)) return {};
  road.setClock(GameRoad::Clock::Real);
  engine::Texture::resetLongestUpload();
  const auto start = std::chrono::steady_clock::now();
  if (!change.change(road)) return {};
  return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
          road.shownFrames(), engine::Texture::longestUploadMs()};
}

// The worst of five real runs of a change; false when its road is blocked.
struct Runs {
  double medianMs = 0, quickestMs = 0, longestFrameMs = 0, longestUploadMs = 0;
  int mostOver33Ms = 0;
};

bool runFiveTimes(const Change& change, Runs& out) {
  std::vector<double> ms;
  for (int run = 0; run < 5; ++run) {
    const RealRun real = realRun(change);
    if (real.ms < 0) return false;
    ms.push_back(real.ms);
    out.longestFrameMs = std::max(out.longestFrameMs, real.shown.longestMs);
    out.mostOver33Ms = std::max(out.mostOver33Ms, real.shown.over33Ms);
    out.longestUploadMs = std::max(out.longestUploadMs, real.longestUploadMs);
  }
  std::sort(ms.begin(), ms.end());
  out.medianMs = ms[2];
  out.quickestMs = ms.front();
  return true;
}

}  // namespace

// With an argument, only the changes whose names hold it.
int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  std::printf("%-24s %10s %10s %10s %10s %10s %8s %10s\n", "change", "virtual ms", "real ms", "beyond ms",
              "least ms", "frame ms", ">33 ms", "upload ms");
  bool lowerBound = true;
  for (const Change& change : allChanges()) {
    if (change.name.find(only) == std::string::npos) continue;
    const double fixed = virtualMs(change);
    Runs runs;
    if (fixed < 0 || !runFiveTimes(change, runs)) {
      std::printf("%-24s the road is blocked\n", change.name.c_str());
      continue;
    }
    std::printf("%-24s %10.0f %10.0f %10.0f %10.0f %10.1f %8d %10.1f\n", change.name.c_str(), fixed, runs.medianMs,
                runs.medianMs - fixed, runs.quickestMs - fixed, runs.longestFrameMs, runs.mostOver33Ms,
                runs.longestUploadMs);
    if (runs.quickestMs < fixed) {
      std::printf("%-24s a real run took less than the virtual time: it is no lower bound\n", change.name.c_str());
      lowerBound = false;
    }
  }
  return lowerBound ? 0 : 1;
}
