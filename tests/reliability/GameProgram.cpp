/*
 * Starts the game in a child process and gathers what it prints and how it ended into one GameRun.
 * The two public run functions both lead to run(), which forks; the child turns itself into the
 * game in becomeGame() while the parent reads a shared pipe until it closes or time runs out. The
 * parent then reaps the child and reads its exit status, so the output is gathered before the exit
 * code is known.
 */
#include "tests/reliability/GameProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace reliability {
namespace {

[[noreturn]] void becomeGame(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                             int outputFd) {
  ::dup2(outputFd, STDOUT_FILENO);
  ::dup2(outputFd, STDERR_FILENO);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The first "=" splits name from value: "A=b=c" sets A to "b=c", and "DISPLAY=" has an empty
  // value, so DISPLAY is removed.
  for (const auto& variable : environment) {
    const auto equals = variable.find('=');
    const std::string name = variable.substr(0, equals), value = variable.substr(equals + 1);
    if (value.empty()) {
      ::unsetenv(name.c_str());
    } else {
      ::setenv(name.c_str(), value.c_str(), 1);
    }
  }
  // Another build of the game (a sanitizer one, say) can be put to the same runs.
  const char* other = std::getenv("TIVANA_TEST_GAME");
  const char* program = other && *other ? other : GAME_PROGRAM;
  std::vector<char*> argv{const_cast<char*>(program)};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execv(program, argv.data());
  ::_exit(127);
}

// Runs the game, sending `signal` (when not 0) once it has run `signalAfterMs`.
GameRun run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, int seconds,
            int signal, int signalAfterMs) {
  int pipeFds[2];
  GameRun result;
  // Close-on-exec drops the child's original pipe ends; the dup2 copies on standard output and
  // error don't inherit the flag and stay open in the game.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return result;
  const pid_t child = ::fork();
  if (child == 0) becomeGame(arguments, environment, pipeFds[1]);
  ::close(pipeFds[1]);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto deadline = start + std::chrono::seconds(seconds);
  const auto signalAt = start + std::chrono::milliseconds(signalAfterMs);
  bool signalled = signal == 0;
  char buffer[4096];
  for (;;) {
    const auto now = Clock::now();
    if (now >= deadline) {
      result.timedOut = true;
      ::kill(child, SIGKILL);
      break;
    }
    if (!signalled && now >= signalAt) {
      ::kill(child, signal);
      signalled = true;
    }
    const auto until = signalled ? deadline : std::min(deadline, signalAt);
    // The cast rounds down, so one is added: 0.4 ms left would become a wait of 0 and spin, but
    // becomes 1.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count() + 1;
    pollfd readable{pipeFds[0], POLLIN, 0};
    if (::poll(&readable, 1, static_cast<int>(wait)) <= 0) continue;
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    // Zero bytes means every write end is closed, normally because the game has ended. This
    // depends on the parent having closed its own write end above.
    if (n <= 0) break;
    result.output.append(buffer, static_cast<size_t>(n));
  }
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

}  // namespace

GameRun runGame(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                int seconds) {
  return run(arguments, environment, seconds, 0, 0);
}

GameRun runGameAndSignal(const std::vector<std::string>& arguments, int signal, int afterMs, int seconds) {
  return run(arguments, {}, seconds, signal, afterMs);
}

// Follows the built program even when the environment variable picks another one to run.
std::string artPack() { return (std::filesystem::path(GAME_PROGRAM).parent_path() / "assets").string(); }

}  // namespace reliability
