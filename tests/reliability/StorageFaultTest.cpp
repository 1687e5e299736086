// The game started on a damaged or unwritable data folder, as a separate
// process: it starts and plays to the hair page, keeps damaged files aside,
// says what happened in the log, and never reports a failed save as done.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/reliability/GameProgram.h"
#include "tests/support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

struct Fault {
  const char* what;
  std::function<void(const std::string& data)> make;
  const char* logged;  // a part of the line that says what happened
};
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.what; }

class StorageFault : public ::testing::TestWithParam<Fault> {};

TEST_P(StorageFault, TheGameStartsAndPlaysAndSaysWhatHappened) {
  const std::string folder = testkit::freshTestFolder("storage");
  const std::string data = folder + "/data";
  fs::create_directories(data + "/root");
  fs::create_directories(data + "/default");
  GetParam().make(data);
  std::ofstream(folder + "/play.txt") << "until page Title 2000\nframes 40\ntap 200 500\nuntil page Hair 2000\n"
                                         "frames 30\ndeactivate\nms 500\nactivate\nuntil page Hair 900\n";
  const auto run = reliability::runGame({"--script", folder + "/play.txt", "--data-dir", data, "--assets",
                                         reliability::artPack()},
                                        {}, 120);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find(GetParam().logged), std::string::npos) << run.output;
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

INSTANTIATE_TEST_SUITE_P(
    Kinds, StorageFault,
    ::testing::Values(
        Fault{"game_record_a_folder", [](const std::string& d) { fs::create_directories(d + "/root/salon.json/x"); },
              "was damaged; kept it as"},
        Fault{"game_record_a_pipe", [](const std::string& d) { ::mkfifo((d + "/root/salon.json").c_str(), 0644); },
              "was damaged; kept it as"},
        Fault{"guide_record_nested_too_deep",
              [](const std::string& d) {
                writeFile(d + "/default/salon%2Fguide.json",
                          "{\"ob\": " + std::string(60000, '[') + std::string(60000, ']') + "}");
              },
              "was damaged; kept it as"},
        Fault{"counter_record_cut_short",
              [](const std::string& d) { writeFile(d + "/default/salon%2FplayhavenNum.json", "{\"ob\": 3"); },
              "was damaged; kept it as"},
        Fault{"nothing_can_be_written",
              [](const std::string& d) {
                // Where the records' folders should be, plain files stand.
                fs::remove_all(d + "/root");
                fs::remove_all(d + "/default");
                writeFile(d + "/root", "");
                writeFile(d + "/default", "");
              },
              "stored game: not saved"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.what); });

}  // namespace
