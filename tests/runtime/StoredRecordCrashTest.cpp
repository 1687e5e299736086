#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/runtime/StoredRecord.h"
#include "tests/support/RuntimeTestSupport.h"

namespace {

using engine::RecordLocation;
using engine::StoredRecord;

// Save number n: a counter and a body long enough that writing it takes
// several system calls, whose every character depends on n.
nlohmann::json saveNumber(int n) {
  std::string body(64 * 1024, 'a');
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + (n + i) % 26);
  return {{"n", n}, {"body", body}};
}

// Runs in the forked child: saves n, n + 1, ... until it is killed, telling
// the parent through `signal` just before each save begins.
[[noreturn]] void saveForever(int first, int signal) {
  StoredRecord record("salon", RecordLocation::Root);
  for (int n = first;; ++n) {
    record.data()["user"] = saveNumber(n);
    if (::write(signal, "s", 1) != 1) ::_exit(2);
    if (!record.flush()) ::_exit(3);
  }
}

TEST(StoredRecordCrash, WriterKilledAtRandomMomentsLeavesTheOldOrTheNewRecord) {
  const std::string folder = runtime_test::freshFolder();
  StoredRecord::setDataFolder(folder);
  {
    StoredRecord record("salon", RecordLocation::Root);
    record.data()["user"] = saveNumber(0);
    ASSERT_TRUE(record.flush());
  }
  std::mt19937 choose(20240601);
  int lastSeen = 0;
  int killedMidSave = 0;
  for (int round = 0; round < 200; ++round) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      ::close(pipe[0]);
      saveForever(lastSeen + 1, pipe[1]);
    }
    ::close(pipe[1]);
    // Let it begin one to three saves, then kill it somewhere inside the last.
    const int saves = std::uniform_int_distribution<int>(1, 3)(choose);
    char signal;
    for (int i = 0; i < saves; ++i) ASSERT_EQ(::read(pipe[0], &signal, 1), 1);
    // A busy wait of a random length, spread evenly over orders of magnitude.
    const auto spin = static_cast<long>(std::exp2(std::uniform_real_distribution<double>(0, 25)(choose)));
    volatile long spun = 0;
    while (spun < spin) spun = spun + 1;
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    // The saves the writer began: the ones waited for and those it announced meanwhile.
    int begun = saves;
    while (::read(pipe[0], &signal, 1) == 1) ++begun;
    ::close(pipe[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    runtime_test::LogCapture log;
    const auto stored = StoredRecord("salon", RecordLocation::Root).data()["user"];
    ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0];
    ASSERT_TRUE(stored.contains("n")) << "round " << round;
    const int n = stored["n"];
    ASSERT_GE(n, lastSeen) << "round " << round << ": an older save came back";
    ASSERT_LE(n, lastSeen + begun) << "round " << round;
    ASSERT_EQ(stored, saveNumber(n)) << "round " << round << ": save " << n << " is broken";
    if (n < lastSeen + begun) ++killedMidSave;
    lastSeen = n;
  }
  // The test means something only if kills landed inside saves, and saves also finished.
  EXPECT_GT(killedMidSave, 0);
  EXPECT_GT(lastSeen, 0);
  std::printf("%d of 200 kills landed inside a save; %d saves finished\n", killedMidSave, lastSeen);
  for (const auto& name : runtime_test::fileNames(folder + "/root")) {
    EXPECT_EQ(name.find(".bad"), std::string::npos) << name;
  }
  StoredRecord::setDataFolder("");
}

}  // namespace
