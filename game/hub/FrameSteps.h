#pragma once
// Work the hub does a little of every displayed frame (fades, slides), kept
// by name so that starting a piece of work again replaces the one under way
// and a teardown can stop them all.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/runtime/Timer.h"

namespace game {

class FrameSteps {
 public:
  // The frame handlers go on `host`, which outlives this object.
  explicit FrameSteps(engine::DisplayObject& host) : host_(host) {}
  FrameSteps(const FrameSteps&) = delete;
  FrameSteps& operator=(const FrameSteps&) = delete;

  // Runs `step` every displayed frame until it returns true, then `done`.
  void everyFrame(const std::string& key, std::function<bool()> step, std::function<void()> done = {});
  void stopFrame(const std::string& key);
  void stopAll();
  // Fades `object` by `delta` per frame until its alpha is 1 (delta > 0) or 0.
  void fade(const std::string& key, const engine::DisplayObjectPtr& object, double delta,
            std::function<void()> done);
  // Starts `timer` from nothing with `done` at its end.
  static void after(engine::Timer& timer, std::function<void()> done);

 private:
  engine::DisplayObject& host_;
  std::map<std::string, engine::ListenerId> handlers_;
};

}  // namespace game
