#pragma once
#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"

namespace game {

// The frame clip every animated picture of the game is built on. It stays off
// the engine's clock, showing a fixed frame, until it is played. A clip that
// does not loop stops on its last frame and leaves the clock by itself.
// Eye and lash clips run a closing run to frame 24 and an opening run to 32.
// Create with std::make_shared (the clock holds clips by weak reference).
class MyMovie : public engine::MovieClip {
 public:
  static constexpr int kClosedFrame = 24;
  static constexpr int kOpenFrame = 32;

  MyMovie(std::vector<engine::TexturePtr> frames, double fps, bool loop);

  // Puts the clip on the engine's clock and plays on from the current frame.
  void playMC();
  // Takes the clip off the clock and stops it on frame 0; ends a closing or
  // opening run.
  void stopMC();
  // Plays to frame 24 (closed) and holds it there. From frames 18 to 25 the
  // clip plays on; from anywhere else it first jumps to frame 17.
  void playClose();
  // Plays on from the current frame to frame 32 (open) and holds it there.
  void playOpen();

  // Values a page hangs on the clip by name (the cut stage keeps its
  // particle trail under "particle").
  std::map<std::string, std::any>& values() { return values_; }

  void advanceTicks(int64_t ticks) override;

 private:
  void runTo(int frame);
  std::optional<int> runTarget_;
  std::map<std::string, std::any> values_;
};

using MyMoviePtr = std::shared_ptr<MyMovie>;

}  // namespace game
