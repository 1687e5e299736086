#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/FrameRate.h"
#include "engine/time/PlatformTime.h"

namespace engine {

// Moves values in a straight line from where they stand at start() to their
// end values over a duration of platform time, so it goes on while the
// display engine is stopped. Values are updated once per 1/60 s, and exactly
// to their end values at the end. Destroying the tween cancels it; a
// cancelled tween never calls back.
//
//   Tween fade(0.5);
//   fade.animate([img] { return img->alpha(); }, [img](double a) { img->setAlpha(a); }, 1.0);
//   fade.onComplete([this] { faded(); });
//   fade.start();
class Tween {
 public:
  using Handler = std::function<void()>;
  static constexpr PlatformTime::Tick kUpdateTicks = kTicksPerFrame;

  explicit Tween(double seconds);
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  ~Tween();

  Tween& animate(std::function<double()> get, std::function<void(double)> set, double end);
  Tween& animate(double* value, double end);
  // After every update of the values; then, at the end, the complete handler.
  Tween& onUpdate(Handler handler);
  Tween& onComplete(Handler handler);

  // Takes the start values now and begins; starting again begins anew.
  void start();
  void cancel();
  bool running() const { return pending_ != 0; }

 private:
  struct Track {
    std::function<double()> get;
    std::function<void(double)> set;
    double from = 0;
    double to = 0;
  };
  void update();
  void scheduleUpdate();

  PlatformTime::Tick duration_;
  PlatformTime::Tick startedAt_ = 0;
  std::vector<Track> tracks_;
  PlatformTime::Handle pending_ = 0;
  // Counts cancels and starts, so an update can tell that its handler made one.
  int generation_ = 0;
  Handler onUpdate_;
  Handler onComplete_;
  // Lets an update notice that a handler destroyed the tween.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
