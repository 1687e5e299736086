// Each page change, and the cold start, on the real clock: the game's own
// loop (platform time from the wall clock, every frame drawn) from the tap
// until the new page shows with the hub's cover gone. Its fixed waits are the
// same change on the virtual clock, where every picture is there on the
// frame after it is asked for: the cover's fades, the hub's delays, the
// voices, and one frame per load step. Printed: the virtual time, the median
// of 5 real runs, how far the real one goes beyond the virtual one, and the
// longest single texture upload on the main thread over the 5 runs.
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

// One real run: its milliseconds (-1 when blocked) and its longest single texture upload.
struct RealRun {
  double ms = -1;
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
          engine::Texture::longestUploadMs()};
}

}  // namespace

// With an argument, only the changes whose names hold it.
int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  std::printf("%-24s %12s %12s %12s %12s\n", "change", "virtual ms", "real ms", "beyond ms", "upload ms");
  for (const Change& change : allChanges()) {
    if (change.name.find(only) == std::string::npos) continue;
    const double fixed = virtualMs(change);
    std::vector<double> runs;
    double longestUpload = 0;
    for (int run = 0; run < 5; ++run) {
      const RealRun real = realRun(change);
      runs.push_back(real.ms);
      longestUpload = std::max(longestUpload, real.longestUploadMs);
    }
    std::sort(runs.begin(), runs.end());
    const double real = runs[2];
    if (fixed < 0 || runs.front() < 0) {
      std::printf("%-24s the road is blocked\n", change.name.c_str());
      continue;
    }
    std::printf("%-24s %12.0f %12.0f %12.0f %12.1f\n", change.name.c_str(), fixed, real, real - fixed, longestUpload);
  }
}
