/*
 * Moves a set of parts together by a signed step on each frame event until the lead part reaches
 * its line, then calls the callback once. down() and up() share this path and differ only in step
 * sign and line.
 */
#include "game/core/SubBarSlide.h"

#include "engine/display/Event.h"

namespace game {

SubBarSlide::SubBarSlide(engine::DisplayObjectPtr host, std::vector<engine::DisplayObjectPtr> parts, Line bottom,
                         Line top)
    : host_(std::move(host)), parts_(std::move(parts)), bottom_(std::move(bottom)), top_(std::move(top)) {}

SubBarSlide::~SubBarSlide() { stop(); }

void SubBarSlide::down(std::function<void()> arrived) { start(kStep, bottom_, std::move(arrived)); }

void SubBarSlide::up(std::function<void()> arrived) { start(-kStep, top_, std::move(arrived)); }

void SubBarSlide::start(double step, const Line& line, std::function<void()> arrived) {
  stop();
  step_ = step;
  line_ = &line;
  arrived_ = std::move(arrived);
  frame_ = host_->addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { frame(); });
}

void SubBarSlide::stop() {
  if (frame_) host_->removeEventListener(engine::events::kEnterFrame, frame_);
  frame_ = 0;
}

bool SubBarSlide::atLine() const {
  const double y = line_->lead->y();
  return step_ > 0 ? y >= line_->y : y <= line_->y;
}

void SubBarSlide::frame() {
  // Steps are not shortened, so the lead may pass its line: from 90 with the line at 100 it stops
  // at 110.
  if (!atLine()) {
    for (const auto& part : parts_) part->setY(part->y() + step_);
  }
  if (!atLine()) return;
  // Ends first, or a slide begun in the callback would lose its listener.
  stop();
  // The callback may start the next slide, which takes its own copy.
  auto arrived = std::move(arrived_);
  if (arrived) arrived();
}

}  // namespace game
