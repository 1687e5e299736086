/*
 * Plays frame clips on the engine's clock and can run one to a target frame and hold it there.
 * runTo() starts the clip and stores the target; advanceTicks() then compares the shown frame with
 * it around each move and stops on a match.
 */
#include "game/core/MyMovie.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

namespace game {
namespace {
constexpr int kCloseJumpFrame = 17;
constexpr int kLastFramePlayingOnToClose = 25;
}  // namespace

MyMovie::MyMovie(std::vector<engine::TexturePtr> frames, double fps, bool loop)
    : MovieClip(std::move(frames), fps, loop) {}

void MyMovie::playMC() {
  engine::Engine* engine = engine::Engine::current();
  if (!engine) {
    engine::logLine("MyMovie: no engine to play a clip on");
    return;
  }
  engine->clock().add(std::dynamic_pointer_cast<MyMovie>(shared_from_this()));
  play();
}

void MyMovie::stopMC() {
  runTarget_.reset();
  leaveClock();
  stop();
}

void MyMovie::playClose() {
  // From frame 20 the clip plays on to 24, while from 5 or 30 it starts again at 17.
  if (currentFrame() <= kCloseJumpFrame || currentFrame() > kLastFramePlayingOnToClose) {
    setCurrentFrame(kCloseJumpFrame);
  }
  runTo(kClosedFrame);
}

void MyMovie::playOpen() { runTo(kOpenFrame); }

void MyMovie::runTo(int frame) {
  playMC();
  runTarget_ = frame;
}

void MyMovie::advanceTicks(int64_t ticks) {
  // The run ends on the first frame that shows its target, checked once
  // before and once after the clock moves the clip.
  auto holdTargetIfShown = [this] {
    if (!runTarget_ || currentFrame() != *runTarget_) return false;
    // Copied first, because stopMC() clears runTarget_ and leaves the clip on frame 0; the target
    // frame is then set again.
    const int target = *runTarget_;
    stopMC();
    setCurrentFrame(target);
    return true;
  };
  if (holdTargetIfShown()) return;
  MovieClip::advanceTicks(ticks);
  holdTargetIfShown();
}

}  // namespace game
