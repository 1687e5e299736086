// The program as a player starts it: with no display, twice on one data
// folder, and a copy that crashed while it held the folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/runtime/FolderLock.h"
#include "tests/reliability/GameProgram.h"
#include "tests/support/TestFolders.h"

namespace {

namespace fs = std::filesystem;
using reliability::runGame;

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1.
int linesOf(const std::string& text) {
  int lines = 0;
  for (const char c : text) lines += c == '\n';
  return lines;
}

std::string scriptFile(const std::string& folder, const std::string& text) {
  const std::string path = folder + "/script.txt";
  std::ofstream(path) << text;
  return path;
}

// Every file below a folder with its contents.
std::map<std::string, std::string> filesIn(const std::string& folder) {
  // Keyed by full path, so comparing two of these maps shows files added, removed or changed in
  // content, but not a file rewritten with the same bytes.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

TEST(ProgramStart, WithNoDisplayItSaysSoInOneLineAndExitsInsteadOfRunningUnseen) {
  const std::string data = testkit::freshTestFolder("data");
  for (const char* driver : {"SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
    // Both display variables are unset for the child, so a desktop session running the tests can't
    // lend it a display.
    const auto run = runGame({"--data-dir", data, "--assets", reliability::artPack()},
                             {driver, "DISPLAY=", "WAYLAND_DISPLAY="}, 30);
    EXPECT_FALSE(run.timedOut) << driver;
    EXPECT_EQ(run.exitCode, 3) << driver << ": " << run.output;
    EXPECT_EQ(linesOf(run.output), 1) << run.output;
    EXPECT_NE(run.output.find("display"), std::string::npos) << run.output;
  }
}

TEST(ProgramStart, ASecondCopyOnTheSameDataFolderSaysSoAndTouchesNothing) {
  const std::string data = testkit::freshTestFolder("data");
  const std::string script = scriptFile(testkit::freshTestFolder("script"), "frames 2\n");
  const std::vector<std::string> arguments = {"--data-dir", data, "--assets", reliability::artPack(), "--script",
                                              script};
  ASSERT_EQ(runGame(arguments).exitCode, 0);  // a first run stores the game
  const auto before = filesIn(data);
  ASSERT_FALSE(before.empty());
  {
    const engine::FolderLock running(data);  // the copy that plays now
    const auto second = runGame(arguments);
    EXPECT_EQ(second.exitCode, 3) << second.output;
    EXPECT_NE(second.output.find("already running"), std::string::npos) << second.output;
    EXPECT_EQ(filesIn(data), before);
    // The windowed game headless says it in one line too: where a player
    // could see it, a message box waits for them, but here there is none to wait for.
    for (const char* driver : {"SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy", "SDL_VIDEODRIVER=x11"}) {
      const auto windowed =
          runGame({"--data-dir", data, "--assets", reliability::artPack()}, {driver, "DISPLAY=", "WAYLAND_DISPLAY="}, 30);
      EXPECT_FALSE(windowed.timedOut) << driver;
      EXPECT_EQ(windowed.exitCode, 3) << driver << ": " << windowed.output;
      EXPECT_EQ(windowed.output, "the game is already running on the data folder \"" + data + "\"\n") << driver;
    }
  }
  EXPECT_EQ(runGame(arguments).exitCode, 0);  // free again once that copy ended
}

// A forked child takes the lock and is killed with SIGKILL, which can't be caught, so no
// destructor gets to release it. What frees the folder has to be the end of the process.
TEST(ProgramStart, ACopyThatCrashedLeavesTheFolderFree) {
  const std::string data = testkit::freshTestFolder("data");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    const engine::FolderLock lock(data);
    ::write(ready[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char byte = 0;
  // Blocks until the child has written its byte, which it does only after constructing the lock;
  // without this wait the next check could run before the folder is taken.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  EXPECT_TRUE(engine::FolderLock(data).takenByAnother());
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // The waitpid above matters: kill only sends the signal, and the holder could still have the
  // lock for a moment after it returns.
  EXPECT_FALSE(engine::FolderLock(data).takenByAnother());
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
