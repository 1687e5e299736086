/*
 * Turns elapsed ticks into frame changes by swapping the texture that Image draws. Time gathers in
 * elapsedInFrame_, which setCurrentFrame() and stop() clear.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The base is initialised first, so frames.front() is read before the vector is moved. An fps of
// zero or less becomes 1.
MovieClip::MovieClip(std::vector<TexturePtr> frames, double fps, bool loop)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps > 0 ? fps : 1),
      loop_(loop) {}

int64_t MovieClip::ticksPerFrameTimes(int frames) const {
  return std::llround(frames * EngineClock::kTicksPerSecond / fps_);
}

void MovieClip::setCurrentFrame(int frame) {
  if (frames_.empty()) return;
  currentFrame_ = std::clamp(frame, 0, numFrames() - 1);
  elapsedInFrame_ = 0;
  setTexture(frames_[currentFrame_]);
}

void MovieClip::stop() {
  playing_ = false;
  setCurrentFrame(0);
}

// A step of 2.5 frame durations advances two frames and keeps the half. playing_ is tested on each
// pass because a "complete" listener may pause the clip.
void MovieClip::advanceTicks(int64_t ticks) {
  if (!playing_ || frames_.size() < 2 || ticks <= 0) return;
  elapsedInFrame_ += ticks;
  // The frame duration is 1/fps; counting whole frames from the time spent
  // keeps a 15 fps clip exact at 60 displayed frames per second.
  while (playing_ && elapsedInFrame_ >= ticksPerFrameTimes(1)) {
    elapsedInFrame_ -= ticksPerFrameTimes(1);
    const int last = numFrames() - 1;
    if (currentFrame_ < last) {
      ++currentFrame_;
    } else if (loop_) {
      currentFrame_ = 0;
    }
    setTexture(frames_[currentFrame_]);
    if (currentFrame_ == last) {
      if (!loop_) {
        playing_ = false;
        elapsedInFrame_ = 0;
        leaveClock();
      }
      dispatchEventWith(events::kComplete);
    }
  }
}

void MovieClip::dispose() {
  leaveClock();
  Image::dispose();
}

}  // namespace engine
