// A long cycle through every page and back as a separate game process:
// title, options, both characters' stations through the menu, the camera
// pop-up, a travel destination, and home. At the title the live textures are
// the same every round, and resident memory stops growing after the first
// rounds. $TIVANA_MEMORY_ROUNDS sets the rounds (default: a short cycle for
// CI); the figures go to the error output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "tests/reliability/GameProgram.h"
#include "tests/support/TestFolders.h"

namespace {

// Opens the menu and presses its button at (x, y), then waits for `page`.
std::string byMenu(int x, int y, const char* page) {
  std::ostringstream out;
  out << "tap 700 50\nframes 30\ntap " << x << " " << y << "\nuntil page " << page << " 900\nframes 60\n";
  return out.str();
}

std::string round(int character) {
  std::ostringstream out;
  out << "until page Title 2000\nframes 60\nprint textures\nprint residentKb\n"
      << "tap 80 920\nuntil page Option 900\nframes 60\ntap 40 40\nuntil page Title 900\nframes 60\n"
      << "tap " << (character == 1 ? 200 : 600) << " 500\nuntil page Hair 900\nframes 60\n"
      << byMenu(700, 313, "HairColor") << byMenu(700, 445, "Makeup") << byMenu(700, 577, "Nail")
      // The camera's picture, then a touch outside the pop-up closes it.
      << "tap 700 50\nframes 30\ntap 568 50\nframes 40\ntap 20 1000\nframes 30\n"
      << "tap 700 50\nframes 30\ntap 437 50\nframes 30\ntap 300 850\nuntil page Travel 900\nframes 60\n"
      << byMenu(305, 50, "Title");
  return out.str();
}

// The software GL driver's rasterizer threads keep scene buffers whose amount
// at any moment depends on how the threads happened to run: resident memory
// at the title then swings by some 45 MB from round to round, on a machine
// with many cores more than on one with few. Drawing on the game's own
// thread leaves the game's own memory to be measured.
const char* const kOneRasterThread = "LP_NUM_THREADS=0";

std::vector<long> printed(const std::string& output, const std::string& name) {
  std::vector<long> values;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(name + "=", 0) == 0) values.push_back(std::atol(line.c_str() + name.size() + 1));
  }
  return values;
}

TEST(MemoryCycle, TexturesAtTheTitleComeBackAndResidentMemoryLevelsOff) {
  const char* setting = std::getenv("TIVANA_MEMORY_ROUNDS");
  const int rounds = setting && *setting ? std::atoi(setting) : 12;
  std::string script;
  for (int i = 0; i < rounds; ++i) script += round(i % 2 + 1);
  script += "until page Title 2000\nframes 60\nprint textures\nprint residentKb\n";
  const std::string folder = testkit::freshTestFolder("cycle");
  std::ofstream(folder + "/cycle.txt") << script;
  const auto run = reliability::runGame({"--script", folder + "/cycle.txt", "--data-dir", folder + "/data", "--size",
                                         "768x1024", "--assets", reliability::artPack()},
                                        {"TIVANA_PICTURES_DIR=" + folder + "/pictures", kOneRasterThread}, 1500);
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
  const auto textures = printed(run.output, "textures");
  const auto resident = printed(run.output, "residentKb");
  ASSERT_EQ(textures.size(), static_cast<size_t>(rounds + 1));
  for (size_t i = 1; i < textures.size(); ++i) EXPECT_EQ(textures[i], textures[0]) << "round " << i;
  // After the first rounds have loaded what every page needs once, the
  // process comes back to within a twentieth of what it had then (a picture
  // being given back can lift one reading for a while, never for good), and
  // no reading is half as much again.
  const size_t settled = std::min<size_t>(3, resident.size() - 1);
  long highest = 0, lowestOfTheLastThird = resident.back();
  for (size_t i = settled; i < resident.size(); ++i) highest = std::max(highest, resident[i]);
  for (size_t i = resident.size() - (resident.size() - settled + 2) / 3; i < resident.size(); ++i) {
    lowestOfTheLastThird = std::min(lowestOfTheLastThird, resident[i]);
  }
  EXPECT_LE(lowestOfTheLastThird, resident[settled] * 21 / 20);
  EXPECT_LE(highest, resident[settled] * 3 / 2);
  std::cerr << "memory cycle: resident kB at the title each round:";
  for (const long kb : resident) std::cerr << " " << kb;
  std::cerr << "\nmemory cycle: " << rounds << " rounds; textures at the title " << textures.front()
            << " every round; resident kB at the title: first " << resident.front() << ", round " << settled << " "
            << resident[settled] << ", highest after " << highest << ", lowest of the last third "
            << lowestOfTheLastThird << std::endl;
}

}  // namespace
