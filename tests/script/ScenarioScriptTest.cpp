// Scenario scripts run through the game program's headless runner, in this process.
#include <GLES2/gl2.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/script/ScenarioRunner.h"
#include "game/script/ScenarioScript.h"
#include "tests/support/game/HubFixture.h"
#include "tests/support/EngineHarness.h"

namespace {

namespace fs = std::filesystem;

// Runs scripts in this process through run(), which returns the runner's exit code: 0 when the
// script holds, 1 when a step fails, 2 when the script cannot be read or has an error in it.
class Scenario : public hubtest::HubTest {
 protected:
  // `printed` is replaced, not appended to, so it holds the output of this run alone. With
  // drawEvery left at 0 no frame is drawn into the window.
  int run(const std::string& script, int width, int height, std::string& printed, int drawEvery = 0) {
    testkit::ensureGl();
    game::ProgramOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.drawEvery = drawEvery;
    options.assets = hubtest::assetFolder();
    options.dataDir = dataFolder;
    options.script = script;
    std::ostringstream out;
    const int code = game::runScenario(options, out);
    printed = out.str();
    return code;
  }
  std::string write(const std::string& name, const std::string& text) {
    // The folder may not exist yet, or may just have been removed, and an ofstream does not create
    // folders.
    fs::create_directories(dataFolder);
    const std::string path = dataFolder + "/" + name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a run reads it. Writing to the same name again replaces the old text.
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(Scenario, EveryScriptOfTheHubHolds) {
  const fs::path folder = fs::path(TEST_SOURCE_DIR) / "hub" / "scripts";
  int scripts = 0;
  for (const auto& file : fs::directory_iterator(folder)) {
    if (file.path().extension() != ".txt") continue;
    ++scripts;
    // Each script starts without saved data; otherwise what one script saved could change the
    // next, in whatever order the directory is listed.
    fs::remove_all(dataFolder);
    // The file name picks the window: a stem holding "tall" runs at 768x1366, any other at
    // 768x1024.
    const bool tall = file.path().stem().string().find("tall") != std::string::npos;
    std::string printed;
    EXPECT_EQ(run(file.path().string(), 768, tall ? 1366 : 1024, printed), 0) << file.path() << "\n" << printed;
  }
  // A folder without .txt files would otherwise pass with nothing run.
  EXPECT_GT(scripts, 0);
}

TEST_F(Scenario, PrintWritesNamesAndValuesAndCaptureWritesAPicture) {
  const std::string picture = dataFolder + "/title.png";
  // write() also creates the folder that the capture step puts its picture in. The capture prints
  // nothing, so the expected output has just the four printed values.
  const auto script = write("print.txt", "until page Title 1000\nprint c1hair2\nprint mvolume\nprint page\n"
                                         "print allGuide.5.gValue0\ncapture " + picture + "\n");
  std::string printed;
  EXPECT_EQ(run(script, 768, 1024, printed), 0) << printed;
  EXPECT_EQ(printed, "c1hair2=1,1,1,1,1,1\nmvolume=0.25\npage=Title\nallGuide.5.gValue0=false\n");
  EXPECT_TRUE(fs::exists(picture));
}

// The window is cleared to magenta before each run; the title on it means
// that frames were drawn.
TEST_F(Scenario, FramesAreDrawnIntoTheWindowOnlyWhenAsked) {
  const auto script = write("title.txt", "until page Title 1000\nframes 10\n");
  // The run lasts at most 1000 + 10 frames, so an interval of 1000000 does not come round and the
  // window stays magenta, as with 0. Intervals of 1 and 4 both come round within the ten frames
  // alone.
  const struct {
    int drawEvery;
    bool drawn;
  } cases[] = {{0, false}, {1000000, false}, {1, true}, {4, true}};
  // The clear below comes before run(), which would otherwise be the first to ask for GL.
  testkit::ensureGl();
  for (const auto& c : cases) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::string printed;
    ASSERT_EQ(run(script, 384, 512, printed, c.drawEvery), 0) << printed;
    const engine::Bitmap shown = testkit::readWindow(384, 512);
    // 0xFFFF00FF is opaque magenta as ARGB, the clear colour above, and (192, 256) is the middle
    // of the 384x512 window.
    EXPECT_EQ(shown.argbAt(192, 256) != 0xFFFF00FF, c.drawn) << "--draw-every " << c.drawEvery;
  }
}

TEST_F(Scenario, AFailedExpectStopsTheRunWithOne) {
  // The third line would hold, so the exit code of 1 also shows that a later step does not make
  // good an earlier failure.
  const auto script = write("fails.txt", "frames 2\nexpect nowPage 5\nexpect nowPage 1\n");
  std::string printed;
  EXPECT_EQ(run(script, 768, 1024, printed), 1);
  EXPECT_EQ(printed, "line 2: it is nowPage=1: expect nowPage 5\n");
}

TEST_F(Scenario, AnUntilThatNeverHoldsFails) {
  const auto script = write("until.txt", "until page Hair 10\n");
  std::string printed;
  EXPECT_EQ(run(script, 768, 1024, printed), 1);
  // Only the start of the message is compared; the run may print more after the page name.
  EXPECT_NE(printed.find("line 1: not so after 10 frames, page=none"), std::string::npos) << printed;
}

TEST_F(Scenario, ScriptErrorsAreCaughtBeforeTheGameRuns) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c : {Case{"frames 1\njump 3\n", "line 2: unknown step \"jump\": jump 3"},
                        Case{"tap 3\n", "line 1: wrong number of arguments: tap 3"},
                        Case{"key home\n", "line 1: key wants back, menu or search: key home"},
                        Case{"expect c3hair 1\n", "line 1: unknown name \"c3hair\": expect c3hair 1"},
                        Case{"frames -2\n", "line 1: a count cannot be negative: frames -2"},
                        Case{"# comment\n\nms ten\n", "line 3: \"ten\" is not a finite number: ms ten"},
                        Case{"frames nan\n", "line 1: \"nan\" is not a finite number: frames nan"},
                        Case{"ms inf\n", "line 1: \"inf\" is not a finite number: ms inf"},
                        Case{"until page Title -inf\n", "line 1: \"-inf\" is not a finite number: until page Title -inf"},
                        Case{"frames 1e300\n", "line 1: \"1e300\" is out of range: frames 1e300"},
                        Case{"frames 3e8\n", "line 1: a count above 10000000 is out of range: frames 3e8"},
                        Case{"drag 1 2 3 4 1e12\n", "line 1: \"1e12\" is out of range: drag 1 2 3 4 1e12"},
                        Case{"drag 1 2 3 4 2e7\n", "line 1: a count above 10000000 is out of range: drag 1 2 3 4 2e7"},
                        Case{"tap 1e10 5\n", "line 1: \"1e10\" is out of range: tap 1e10 5"}}) {
    std::string printed;
    // Code 2 sets a script error apart from a failed step, which gives 1.
    EXPECT_EQ(run(write("bad.txt", c.text), 768, 1024, printed), 2) << c.text;
    EXPECT_EQ(printed, std::string(c.message) + "\n");
  }
}

TEST_F(Scenario, AScriptThatCannotBeReadOrRunsNoStepIsAnError) {
  fs::create_directories(dataFolder + "/folder");
  // A script of one step after a long comment, `bytes` long in all.
  const auto ofSize = [](size_t bytes) { return std::string(bytes - 10, '#') + "\nframes 1\n"; };
  // The text after the '#' run, "\nframes 1\n", is 10 bytes, which is why ofSize takes 10 off.
  // This file is 1048577 bytes, one more than the limit.
  const std::string tooLong = write("long.txt", ofSize(game::ScenarioScript::kBytesLimit + 1));
  const std::string none = dataFolder + "/none.txt";
  struct Case {
    std::string path, message;
  };
  // The whole list is built before the loop starts, so the files written inside it exist by the
  // first run. /dev/zero has no end, so the kind of file has to be settled before its content is
  // read.
  for (const Case& c : {Case{none, "cannot read the script \"" + none + "\": there is no such file"},
                        Case{dataFolder + "/folder", "cannot read the script \"" + dataFolder +
                                                         "/folder\": it is not a plain file (a folder, a pipe or a device)"},
                        Case{"/dev/zero", "cannot read the script \"/dev/zero\": it is not a plain file (a folder, a "
                                          "pipe or a device)"},
                        Case{tooLong, "the script \"" + tooLong + "\" is larger than the limit of 1048576 bytes"},
                        Case{write("empty.txt", ""), "the script \"" + dataFolder + "/empty.txt\" has no steps to run"},
                        Case{write("notes.txt", "# only a comment\n\n"),
                             "the script \"" + dataFolder + "/notes.txt\" has no steps to run"}}) {
    std::string printed;
    EXPECT_EQ(run(c.path, 768, 1024, printed), 2) << c.path;
    EXPECT_EQ(printed, c.message + "\n");
  }
  std::string printed;
  // Exactly 1048576 bytes is still accepted. This overwrites the long.txt of the case above, so it
  // has to come after the loop.
  EXPECT_EQ(run(write("long.txt", ofSize(game::ScenarioScript::kBytesLimit)), 768, 1024, printed), 0) << printed;
}

}  // namespace
