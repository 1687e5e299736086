/*
 * Runs named jobs from enter-frame listeners on the host, one listener per name. A name is in
 * handlers_ exactly while its listener is registered, which is what lets stopFrame() and stopAll()
 * find everything.
 */
#include "game/hub/FrameSteps.h"

namespace game {

void FrameSteps::everyFrame(const std::string& key, std::function<bool()> step, std::function<void()> done) {
  stopFrame(key);
  handlers_[key] = host_.addEventListener(engine::events::kEnterFrame, [this, key, step, done](engine::Event&) {
    if (!step()) return;
    // Stopped before `done` runs, because `done` may start a new job under the same name, which a
    // later stop would remove.
    stopFrame(key);
    if (done) done();
  });
}

void FrameSteps::stopFrame(const std::string& key) {
  const auto found = handlers_.find(key);
  if (found == handlers_.end()) return;
  host_.removeEventListener(engine::events::kEnterFrame, found->second);
  handlers_.erase(found);
}

void FrameSteps::stopAll() {
  while (!handlers_.empty()) stopFrame(handlers_.begin()->first);
}

void FrameSteps::fade(const std::string& key, const engine::DisplayObjectPtr& object, double delta,
                      std::function<void()> done) {
  everyFrame(
      key,
      [object, delta] {
        object->setAlpha(object->alpha() + delta);
        // A delta of 0.05 from alpha 0 needs about 20 frames.
        return delta > 0 ? object->alpha() >= 1 : object->alpha() <= 0;
      },
      std::move(done));
}

void FrameSteps::after(engine::Timer& timer, std::function<void()> done) {
  // Timers are reused for several waits, so each wait starts from a reset one with its own
  // callback.
  timer.reset();
  timer.onComplete(std::move(done));
  timer.start();
}

}  // namespace game
