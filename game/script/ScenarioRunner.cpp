/*
 * Plays a parsed scenario against the real game, step by step, and turns the outcome into an exit
 * code. runScenario() prepares the process-wide pieces (folders, GL context, sounds, random seed,
 * shared state), then Run owns the game while play() hands each step to perform(). Steps that take
 * time go through frame() or milliseconds(), which wait for picture loads before they move the
 * clock. A stop signal only sets a flag that the loops and play() poll, so the game is still taken
 * down in the normal way.
 */
#include "game/script/ScenarioRunner.h"

#include <SDL.h>

#include <csignal>
#include <filesystem>
#include <memory>

#include "engine/app/FrameStepper.h"
#include "engine/app/GlWindow.h"
#include "engine/audio/RecordingSoundBackend.h"
#include "engine/audio/SoundOutput.h"
#include "engine/bitmap/PngFile.h"
#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"
#include "engine/display/StageCapture.h"
#include "engine/runtime/AssetPath.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/Random.h"
#include "game/core/Music.h"
#include "game/core/SharedState.h"
#include "game/script/Mp3Length.h"
#include "game/script/ScenarioScript.h"
#include "game/script/StateValues.h"
#include "game/shell/TivanaSalonProject.h"

namespace game {
namespace {

using Kind = ScriptStep::Kind;
constexpr int kPassed = 0, kFailed = 1, kScriptError = 2;

// The signal (SIGTERM or SIGINT) that asked the run to end, or 0.
volatile std::sig_atomic_t gStopSignal = 0;
// Little may be done inside a signal handler, so it only stores the number.
extern "C" void noteStopSignal(int signal) { gStopSignal = signal; }

// Ends the run at SIGTERM or SIGINT while it lives (the run then finishes its
// step, ends the game as a quit would and exits 128 + the signal).
class StopSignals {
 public:
  StopSignals() {
    // Cleared before the handlers go in, so a signal left from an earlier run in this process
    // cannot end this one.
    gStopSignal = 0;
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &term_);
    sigaction(SIGINT, &action, &interrupt_);
  }
  ~StopSignals() {
    sigaction(SIGTERM, &term_, nullptr);
    sigaction(SIGINT, &interrupt_, nullptr);
  }
  static bool raised() { return gStopSignal != 0; }

 private:
  struct sigaction term_ {}, interrupt_ {};
};

// Sounds that play for as long as their files on platform time. A sound
// whose file is missing or has no length to read ends at once, as a sound
// that cannot play does in the game.
std::shared_ptr<engine::RecordingSoundBackend> timedSounds() {
  auto backend = std::make_shared<engine::RecordingSoundBackend>();
  backend->setLengthOfOthers(0);
  const auto folder = engine::resolveAssetPath("asset/sound");
  std::error_code error;
  if (!folder || !std::filesystem::is_directory(*folder, error)) {
    engine::logLine("sounds: no folder \"asset/sound\"; every sound ends at once");
    return backend;
  }
  for (const auto& file : std::filesystem::directory_iterator(*folder, error)) {
    if (file.path().extension() != ".mp3") continue;
    const auto bytes = engine::readFileBytes(file.path().string());
    const auto length = bytes ? mp3LengthMs(*bytes) : std::nullopt;
    if (!length) {
      engine::logLine("sound \"" + file.path().string() + "\": " + (bytes ? "no MP3 frames" : "unreadable") +
                      "; it ends at once");
    }
    // Keyed by the file name without folder and extension: "asset/sound/travel1.mp3" sets the
    // length of "travel1".
    backend->setLength(file.path().stem().string(), length.value_or(0));
  }
  return backend;
}

// Makes an offscreen window with its GL context unless one is current already.
std::unique_ptr<engine::GlWindow> offscreenContext(const ProgramOptions& options) {
  // Null means there is no window to hold; the current context stays with whoever made it.
  if (SDL_GL_GetCurrentContext()) return nullptr;
  // The 0 keeps a video driver already named in the environment.
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  return std::make_unique<engine::GlWindow>("Tivana Rudod (script)", options.screenWidth, options.screenHeight,
                                            false);
}

class Run {
 public:
  Run(const ProgramOptions& options, std::ostream& out)
      : out_(out),
        app_({options.screenWidth, options.screenHeight, true}),
        stepper_(app_.engine()),
        drawEvery_(options.drawEvery) {}

  int play(const ScenarioScript& script) {
    app_.lifecycle().activate();
    for (const auto& step : script.steps) {
      const int result = perform(step);
      // Looked at before the result, since a loop cut short by a signal still reports kPassed.
      // SIGTERM (15) gives 143.
      if (StopSignals::raised()) {
        out_ << "line " << step.line << ": stopped by signal " << gStopSignal << "\n";
        return 128 + gStopSignal;
      }
      if (result != kPassed) return result;
      if (app_.lifecycle().quitRequested()) {
        out_ << "line " << step.line << ": the game quit\n";
        return kPassed;
      }
    }
    return kPassed;
  }

 private:
  // Nothing watches a scripted run: frames are drawn only into captures,
  // and every drawEvery_th one when asked, so that drawing is exercised too.
  void chooseDrawing() {
    auto& engine = app_.engine();
    // With drawEvery_ 3, a frame is drawn when frameCount() is 2, 5 or 8. Testing for 0 first also
    // keeps the remainder from dividing by zero.
    engine.setDrawsFrames(drawEvery_ > 0 && (engine.frameCount() + 1) % drawEvery_ == 0);
  }

  void frame() {
    engine::FileLoader::waitIdle();
    chooseDrawing();
    stepper_.frames(1);
  }

  void touch(engine::TouchPhase phase, double x, double y) { app_.engine().touches().enqueue(phase, x, y); }

  // The dereference relies on the parser: only print, expect and until come here, and their names
  // have passed isStateName().
  std::string value(const std::string& name) { return *stateValue(name, app_); }

  int fail(const ScriptStep& step, const std::string& why) {
    out_ << "line " << step.line << ": " << why << ": " << step.text << "\n";
    return kFailed;
  }

  // Indexes the numbers without a test, because parsing has already matched their count to the
  // kind.
  int perform(const ScriptStep& step) {
    const auto& n = step.numbers;
    switch (step.kind) {
      case Kind::Down: return touchStep(engine::TouchPhase::Began, n[0], n[1]);
      case Kind::Move: return touchStep(engine::TouchPhase::Moved, n[0], n[1]);
      case Kind::Up: return touchStep(engine::TouchPhase::Ended, n[0], n[1]);
      // Both touches are queued before the one frame, so a tap takes one frame where a down and an
      // up step take two.
      case Kind::Tap:
        touch(engine::TouchPhase::Began, n[0], n[1]);
        return touchStep(engine::TouchPhase::Ended, n[0], n[1]);
      case Kind::Drag: return drag(n[0], n[1], n[2], n[3], static_cast<int>(n[4]));
      case Kind::Key: return key(step.name);
      // As on the desktop, only a change between the foreground and the background is an event.
      case Kind::Deactivate:
        if (app_.lifecycle().isActive()) app_.lifecycle().deactivate();
        return kPassed;
      case Kind::Activate:
        if (!app_.lifecycle().isActive()) app_.lifecycle().activate();
        return kPassed;
      case Kind::Frames:
        // A fraction is cut off: 2.9 runs two frames.
        for (int i = 0; i < static_cast<int>(n[0]) && !StopSignals::raised(); ++i) frame();
        return kPassed;
      case Kind::Ms: return milliseconds(n[0]);
      case Kind::Until: return until(step);
      case Kind::Capture: return capture(step);
      case Kind::Print: return out_ << step.name << "=" << value(step.name) << "\n", kPassed;
      case Kind::Expect: {
        const std::string actual = value(step.name);
        return actual == step.value ? kPassed : fail(step, "it is " + step.name + "=" + actual);
      }
    }
    return kPassed;
  }

  int touchStep(engine::TouchPhase phase, double x, double y) {
    touch(phase, x, y);
    frame();
    return kPassed;
  }

  // Takes moves + 2 frames. From x 0 to 100 with 4 moves, the touch passes 25, 50, 75 and 100,
  // then ends at 100. With 0 moves the loop, and so the division, is skipped. A signal cuts the
  // moves short, but the touch is still ended.
  int drag(double x1, double y1, double x2, double y2, int moves) {
    touchStep(engine::TouchPhase::Began, x1, y1);
    for (int i = 1; i <= moves && !StopSignals::raised(); ++i) {
      const double t = static_cast<double>(i) / moves;
      touchStep(engine::TouchPhase::Moved, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    return touchStep(engine::TouchPhase::Ended, x2, y2);
  }

  int key(const std::string& name) {
    app_.keys().keyDown(name == "back" ? engine::kKeyBack : name == "menu" ? engine::kKeyMenu : engine::kKeySearch);
    return kPassed;
  }

  int milliseconds(double ms) {
    for (int64_t left = engine::PlatformTime::fromMs(ms); left > 0 && !StopSignals::raised();) {
      // Pieces of at most one frame, so loads are waited for between them; the last piece carries
      // a rest shorter than a frame.
      const int64_t ticks = std::min(left, engine::Engine::kTicksPerFrame);
      engine::FileLoader::waitIdle();
      chooseDrawing();
      stepper_.advanceTicks(ticks);
      left -= ticks;
    }
    return kPassed;
  }

  int until(const ScriptStep& step) {
    const int limit = static_cast<int>(step.numbers[0]);
    for (int done = 0;; ++done) {
      // Tested before each frame: a limit of 3 allows three frames and four tests, and a limit of
      // 0 tests once without moving the clock.
      if (value(step.name) == step.value) return kPassed;
      // play() sees the signal next and returns its code instead of this one.
      if (StopSignals::raised()) return kPassed;
      if (done == limit) {
        return fail(step, "not so after " + std::to_string(limit) + " frames, " + step.name + "=" + value(step.name));
      }
      frame();
    }
  }

  // Draws the stage as it stands, without stepping a frame. A picture that cannot be written ends
  // the run as a script error (2), not as a failed expect (1).
  int capture(const ScriptStep& step) {
    auto& engine = app_.engine();
    const auto picture = engine::captureStage(engine.painter(), engine.stage(), engine.screenWidth(), engine.screenHeight(), engine.viewport());
    if (engine::writePngFile(step.name, picture)) return kPassed;
    out_ << "line " << step.line << ": cannot write \"" << step.name << "\": " << step.text << "\n";
    return kScriptError;
  }

  std::ostream& out_;
  // Must stay declared before stepper_, which is built from its engine and destroyed before it.
  TivanaSalonProject app_;
  engine::FrameStepper stepper_;
  const int drawEvery_;
};

}  // namespace

int runScenario(const ProgramOptions& options, std::ostream& out) {
  std::string error;
  // Loaded first, so a script that cannot run makes no window and leaves the shared state alone.
  const auto script = ScenarioScript::load(options.script, error);
  if (!script) {
    out << error << "\n";
    return kScriptError;
  }
  applyFolders(options);
  const auto context = offscreenContext(options);
  engine::setSoundBackend(timedSounds());
  // The fixed seed and the fresh state let a second run in the same process start like the first.
  engine::randomSource().seed(1);
  state() = SharedState{};
  int result = kPassed;
  {
    // Declared before run and so destroyed after it: the handlers stay in place until the game is
    // down.
    const StopSignals signals;
    Run run(options, out);
    result = run.play(*script);
  }
  // Stopped while the timed backend is still set, and after the game itself is gone.
  music().stop();
  engine::setSoundBackend(nullptr);
  return result;
}

}  // namespace game
