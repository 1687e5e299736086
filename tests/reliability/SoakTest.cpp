// Random play through the game's scenario runner: scripts from fixed seeds,
// each run as its own process, drawing every frame. After every script the
// game has ended by itself without a crash, a sanitizer report or a hang, it
// came back to the title, and its stored game loads with every value good. A
// failing seed is printed with the command that replays it.
//
// $TIVANA_SOAK_EVENTS sets the events in all (default: a short run for CI),
// $TIVANA_SOAK_FIRST_SEED the first seed; a progress line goes to the error
// output after every script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/runtime/StoredRecord.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "tests/reliability/GameProgram.h"
#include "tests/reliability/SoakScript.h"
#include "tests/support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEventsPerScript = 1500;
constexpr long kCiEvents = 9000;
// Every frame is drawn, as in a window, so the painter and the GL textures'
// lifetimes are played through too (under the sanitizers in CI). The screen
// is small but 3:4, so the stage is laid out as on 768 x 1024 while the
// driver's rasterising, which is not what is tested, stays cheap.
const std::vector<std::string> kScreen = {"--size", "96x128", "--draw-every", "1"};

long setting(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atol(value) : fallback;
}

// The log lines of loading a stored game that say something was wrong with it.
std::vector<std::string> storedGameProblems(const std::string& dataFolder) {
  std::vector<std::string> problems;
  engine::setLogSink([&](const std::string& line) { problems.push_back(line); });
  engine::StoredRecord::setDataFolder(dataFolder);
  game::state() = game::SharedState{};
  game::MyShare::checks();
  engine::StoredRecord::setDataFolder("");
  engine::setLogSink({});
  return problems;
}

struct Tally {
  long events = 0;
  int scripts = 0, failures = 0, sanitizerReports = 0, badStoredGames = 0;
  int quits = 0;  // scripts whose taps chose "exit" in the exit dialog
  std::set<std::string> pages;
};

// What went wrong with one script's run, or empty.
std::string judge(const reliability::GameRun& run, const std::string& dataFolder, Tally& tally) {
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("page=", 0) == 0) tally.pages.insert(line.substr(5));
  }
  if (run.output.find("Sanitizer") != std::string::npos || run.output.find("runtime error") != std::string::npos) {
    ++tally.sanitizerReports;
    return "a sanitizer report";
  }
  if (run.timedOut) return "it hung";
  tally.quits += run.output.find("the game quit") != std::string::npos;
  if (run.signal != 0) return "it crashed with signal " + std::to_string(run.signal);
  if (run.exitCode != 0) return "it ended with " + std::to_string(run.exitCode) + " (not back at the title?)";
  if (const auto problems = storedGameProblems(dataFolder); !problems.empty()) {
    ++tally.badStoredGames;
    return "its stored game did not load cleanly: " + problems.front();
  }
  return "";
}

TEST(Soak, RandomPlayEndsCleanlyAtTheTitleWithAGoodStoredGame) {
  const long events = setting("TIVANA_SOAK_EVENTS", kCiEvents);
  const long firstSeed = setting("TIVANA_SOAK_FIRST_SEED", 1);
  const std::string folder = testkit::freshTestFolder("soak");
  Tally tally;
  for (long seed = firstSeed; tally.events < events; ++seed) {
    const int count = static_cast<int>(std::min<long>(kEventsPerScript, events - tally.events));
    const std::string script = folder + "/seed-" + std::to_string(seed) + ".txt";
    const std::string data = folder + "/data-" + std::to_string(seed);
    std::ofstream(script) << reliability::soakScript(static_cast<uint64_t>(seed), count);
    std::vector<std::string> arguments = {"--script", script, "--data-dir", data, "--assets", reliability::artPack()};
    arguments.insert(arguments.end(), kScreen.begin(), kScreen.end());
    const auto run = reliability::runGame(arguments, {"TIVANA_PICTURES_DIR=" + data + "/pictures"}, 900);
    const std::string problem = judge(run, data, tally);
    tally.events += count;
    ++tally.scripts;
    if (!problem.empty()) {
      ++tally.failures;
      std::string replay = std::string(GAME_PROGRAM) + " --script " + script + " --data-dir " + data + "-again";
      for (const std::string& argument : kScreen) replay += " " + argument;
      ADD_FAILURE() << "soak seed " << seed << ": " << problem << "\nreplay: " << replay << "\n"
                    << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    } else {
      fs::remove_all(data);
      fs::remove(script);
    }
    std::string pages;
    for (const auto& page : tally.pages) pages += " " + page;
    std::cerr << "soak: " << tally.events << "/" << events << " events, " << tally.scripts << " scripts, "
              << tally.failures << " failed, " << tally.sanitizerReports << " sanitizer reports, "
              << tally.badStoredGames << " bad stored games, " << tally.quits << " quit by the player; pages reached:"
              << pages << std::endl;
  }
  // The menu and the title reach every page there is.
  for (const char* page : {"Title", "Option", "Hair", "HairColor", "Makeup", "Nail", "Travel"}) {
    EXPECT_EQ(tally.pages.count(page), 1u) << page << " never reached";
  }
}

}  // namespace
