// A long headless run of the game keeps its memory flat: the scenario runner
// goes round title -> options -> title -> Tivana's hair page -> travel ->
// title for some 20,000 frames, drawing every fourth, and the process's peak
// resident memory at the end stays within 10% of the peak it had reached
// after the first round.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/time/PlatformTime.h"
#include "game/script/ScenarioRunner.h"
#include "tests/support/TestFolders.h"

namespace {

namespace fs = std::filesystem;

// One round, ending with a printed line that marks where it ended.
const char* kRound = R"(frames 60
tap 80 920
until page Option 300
frames 60
tap 40 40
until page Title 300
frames 60
tap 200 500
until page Hair 400
frames 40
tap 700 50
frames 25
tap 430 50
frames 30
tap 300 850
until page Travel 300
frames 60
tap 700 50
frames 25
tap 298 50
until page Title 400
print page
)";

// The peak resident memory of this process so far, in kB (VmHWM).
long peakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// An output that notes, at the end of every printed line, the peak memory
// and the displayed frames so far (platform time counts a frame as 1000 ticks).
class MarkEachLine : public std::streambuf {
 public:
  struct Mark {
    long peakKb;
    long long frames;
    std::string line;
  };
  std::vector<Mark> marks;

 protected:
  int overflow(int c) override {
    if (c == '\n') {
      marks.push_back({peakResidentKb(), engine::platformTime().now() / engine::kTicksPerFrame, line_});
      line_.clear();
    } else if (c != EOF) {
      line_ += static_cast<char>(c);
    }
    return c;
  }

 private:
  std::string line_;
};

TEST(LongRun, PeakMemoryAfterTwentyThousandFramesStaysNearTheFirstRound) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine, so the peak says nothing here";
#endif
  const std::string folder = testkit::freshTestFolder("long-run");
  const std::string assets = std::string(TEST_OUTPUT_DIR) + "/../assets";
  if (!fs::exists(assets + "/assetMain/characterAsset.png")) GTEST_SKIP() << "the art pack is not built (target art_pack)";
  constexpr int kRounds = 24;
  std::string script = "until page Title 1000\n";
  for (int i = 0; i < kRounds; ++i) script += kRound;
  const std::string scriptPath = folder + "/rounds.txt";
  std::ofstream(scriptPath) << script;

  // The software GL driver's rasterizer threads keep scene buffers whose
  // amount depends on how the threads happened to run (tens of MB either way
  // on a machine with many cores); drawing on the game's own thread leaves the
  // game's own memory to be measured. The driver reads this when the game
  // makes its GL context.
  setenv("LP_NUM_THREADS", "0", 1);
  game::ProgramOptions options;
  options.screenWidth = 192;  // a small 3:4 screen: the rasterising is not what is measured
  options.screenHeight = 256;
  // Every few frames are drawn, so what drawing keeps (the painter's buffers,
  // the driver's) is in the measure too.
  options.drawEvery = 4;
  options.assets = assets;
  options.dataDir = folder + "/data";
  options.script = scriptPath;
  MarkEachLine marker;
  std::ostream out(&marker);
  const long long framesBefore = engine::platformTime().now() / engine::kTicksPerFrame;
  ASSERT_EQ(game::runScenario(options, out), 0);

  ASSERT_EQ(marker.marks.size(), static_cast<size_t>(kRounds));
  for (const auto& mark : marker.marks) EXPECT_EQ(mark.line, "page=Title");
  const auto& first = marker.marks.front();
  const auto& last = marker.marks.back();
  EXPECT_GE(last.frames - framesBefore, 20000);
  EXPECT_LE(last.peakKb, first.peakKb * 11 / 10)
      << "peak after the first round " << first.peakKb << " kB, after " << last.frames - framesBefore
      << " frames " << last.peakKb << " kB";
  std::cout << "peak resident memory: " << first.peakKb << " kB after round 1 (" << first.frames - framesBefore
            << " frames), " << last.peakKb << " kB after round " << kRounds << " (" << last.frames - framesBefore
            << " frames)\n";
}

}  // namespace
