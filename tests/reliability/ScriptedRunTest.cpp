// The scenario runner as a separate program: it ends on SIGTERM and SIGINT,
// and damaged or missing sounds and pictures neither stop nor hang a run
// from the title to the hair page.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/reliability/DamagedPack.h"
#include "tests/reliability/GameProgram.h"
#include "tests/support/TestFolders.h"

namespace {

using reliability::runGame;

const char* kToTheHairPage = R"(until page Title 2000
frames 40
tap 200 500
until page Hair 2000
frames 30
)";

// The unnamed stream is closed at the end of its statement, so the whole script is on disk before
// a game is started with it.
std::string writeScript(const std::string& text) {
  const std::string path = testkit::freshTestFolder("script") + "/script.txt";
  std::ofstream(path) << text;
  return path;
}

// Counts lines, not occurrences: a line that holds the name twice adds one.
int linesNaming(const std::string& output, const std::string& name) {
  int lines = 0;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) lines += line.find(name) != std::string::npos;
  return lines;
}

// The game has to catch the signal and exit by itself with 128 plus its number: 143 for SIGTERM
// (15), 130 for SIGINT (2). Were it simply killed by the signal, exitCode would stay -1 and the
// comparison would fail.
TEST(ScriptedRun, EndsOnSigtermAndSigintLeavingAStoredGameThatLoads) {
  // Far more frames than the run can step before the signal comes, however
  // fast the machine: a run that ignored the signal would time out instead.
  std::string idle = "until page Title 2000\n";
  // Together 100 x 10,000,000, a thousand million frames, against a limit of 60 seconds.
  for (int i = 0; i < 100; ++i) idle += "frames 10000000\n";
  const std::string script = writeScript(idle);
  for (const int signal : {SIGTERM, SIGINT}) {
    const std::string data = testkit::freshTestFolder("data" + std::to_string(signal));
    const auto run = reliability::runGameAndSignal(
        {"--script", script, "--data-dir", data, "--assets", reliability::artPack()}, signal, 3000, 60);
    EXPECT_FALSE(run.timedOut) << signal;
    EXPECT_EQ(run.exitCode, 128 + signal) << run.output;
    EXPECT_NE(run.output.find("stopped by signal"), std::string::npos) << run.output;
    std::ifstream stored(data + "/root/salon.json");
    // With exceptions off, a missing or broken file parses to a discarded value, which is not an
    // object, so the check below fails for this signal and the loop still goes on to the next.
    const auto record = nlohmann::json::parse(stored, nullptr, false);
    EXPECT_TRUE(record.is_object() && record.contains("user")) << signal;
  }
}

// One way to spoil the pack. `what` also becomes the end of the test's name, so it must be unique
// among the cases and hold only letters, digits and underscores.
struct Damage {
  const char* what;
  const char* file;  // in the art pack
  std::function<void(const std::string&)> make;
  const char* named;  // what the log line names
};
// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

class DamagedAsset : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedAsset, IsNamedInTheLogAndTheRunGoesOnToTheHairPage) {
  const Damage& damage = GetParam();
  // The damage is done inside this call, so the pack is complete, with links for the rest, before
  // the game starts on it.
  const std::string pack = reliability::damagedPack(testkit::freshTestFolder("pack"), damage.file, damage.make);
  const auto run = runGame({"--script", writeScript(kToTheHairPage), "--data-dir", testkit::freshTestFolder("data"),
                            "--assets", pack},
                           {}, 120);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.signal, 0) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // At least one, since the same file may be named in several log lines.
  EXPECT_GE(linesNaming(run.output, damage.named), 1) << run.output;
}

// The real file is read when the returned function runs, not when the cases are listed. `path` has
// no link in its place, so writing there makes a new file and leaves the real pack alone. A file
// shorter than `bytes` would be copied whole.
std::function<void(const std::string&)> cutShort(const char* file, size_t bytes) {
  return [file, bytes](const std::string& path) {
    std::ofstream(path, std::ios::binary) << reliability::packFile(file).substr(0, bytes);
  };
}

// Overwrites up to 16 leading bytes, which takes in the PNG signature, and keeps the length and
// the rest, so the file looks whole until its content is read.
std::function<void(const std::string&)> wrongHeader(const char* file) {
  return [file](const std::string& path) {
    std::string bytes = reliability::packFile(file);
    for (size_t i = 0; i < 16 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(0x5A);
    std::ofstream(path, std::ios::binary) << bytes;
  };
}

using reliability::leaveOut;
using reliability::makeFolder;
using reliability::writeEmpty;

// Each file given to cutShort or wrongHeader repeats the case's own path, because those functions
// fetch the real contents by it. The first case leaves out a whole folder: damagedPack links
// everything around the last part of the path, whether that is a file or a folder.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedAsset,
    ::testing::Values(
        Damage{"no_sound_folder", "asset/sound", leaveOut, "asset/sound"},
        Damage{"music_empty", "asset/sound/bgmusic.mp3", writeEmpty, "bgmusic.mp3"},
        Damage{"music_cut_short", "asset/sound/bgmusic.mp3", cutShort("asset/sound/bgmusic.mp3", 700), "bgmusic"},
        Damage{"music_a_folder", "asset/sound/bgmusic.mp3", makeFolder, "bgmusic.mp3"},
        Damage{"voice_a_folder", "asset/sound/tivana.mp3", makeFolder, "tivana.mp3"},
        Damage{"voice_empty", "asset/sound/tivana.mp3", writeEmpty, "tivana.mp3"},
        Damage{"title_atlas_a_folder", "assetMain/titleAsset.png", makeFolder, "titleAsset.png"},
        Damage{"title_atlas_empty", "assetMain/titleAsset.png", writeEmpty, "titleAsset.png"},
        Damage{"title_atlas_cut_short", "assetMain/titleAsset.png", cutShort("assetMain/titleAsset.png", 3000),
               "titleAsset.png"},
        Damage{"wait_cover_wrong_header", "assetMain/loading2.png", wrongHeader("assetMain/loading2.png"),
               "loading2.png"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.what); });

}  // namespace
