#pragma once
#include <vector>

#include "engine/display/Image.h"
#include "engine/time/EngineClock.h"

namespace engine {

// A frame clip: shows one of its frames, counted from 0. It moves only while
// it is playing and on an engine clock. On reaching its last frame it sends
// "complete"; a clip that does not loop stops there, holds that frame and
// leaves its clock, and a looping one carries on from frame 0.
class MovieClip : public Image, public Animatable {
 public:
  MovieClip(std::vector<TexturePtr> frames, double fps, bool loop = true);

  int currentFrame() const { return currentFrame_; }
  // Shows frame `frame` (clamped) and plays on from there.
  void setCurrentFrame(int frame);
  int numFrames() const { return static_cast<int>(frames_.size()); }
  double fps() const { return fps_; }
  bool loop() const { return loop_; }
  bool isPlaying() const { return playing_; }

  void play() { playing_ = true; }
  void pause() { playing_ = false; }
  // Stops and goes back to frame 0.
  void stop();

  void advanceTicks(int64_t ticks) override;
  void dispose() override;

 private:
  int64_t ticksPerFrameTimes(int frames) const;
  std::vector<TexturePtr> frames_;
  double fps_;
  bool loop_;
  bool playing_ = false;
  int currentFrame_ = 0;
  int64_t elapsedInFrame_ = 0;  // ticks spent on the current frame
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace engine
