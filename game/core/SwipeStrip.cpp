/*
 * Turns touches and arrow presses into movement of the strip's x. A touch drags the strip
 * directly, and each move also computes deltaX_, the distance left to a rest point; the release
 * starts a glide that uses it up frame by frame. Arrow steps and the return after dragOut() are
 * separate frame runs, each with its own listener id, where 0 means not running. Arrows are
 * untouchable from the start of a touch until the glide or the return ends.
 */
#include "game/core/SwipeStrip.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {
constexpr double kArrowMargin = 5;
constexpr double kFlingFactor = 10;
// The part of the remaining distance left over after each glide frame.
constexpr double kGlideKeep = 0.8;
constexpr double kGlideStop = 0.1;

double roundHalfUp(double v) { return std::floor(v + 0.5); }
}  // namespace

SwipeStrip::SwipeStrip(Metrics metrics, engine::ClipContainerPtr window, engine::ContainerPtr strip)
    : metrics_(metrics), window_(std::move(window)), strip_(std::move(strip)) {}

// The listeners capture this while the strip is shared and may outlive this object, so each of
// them has to be removed here.
SwipeStrip::~SwipeStrip() {
  stopListening();
  stopGlide();
  stopStepping();
  stopReturn();
}

void SwipeStrip::stopStepping() {
  if (step_) strip_->removeEventListener(engine::events::kEnterFrame, step_);
  step_ = 0;
}

void SwipeStrip::setArrows(engine::ButtonPtr left, engine::ButtonPtr right) {
  left_ = std::move(left);
  right_ = std::move(right);
}

void SwipeStrip::listen() {
  if (!touches_) touches_ = strip_->addEventListener(engine::events::kTouch, [this](engine::Event& e) { onTouch(e); });
}

void SwipeStrip::stopListening() {
  if (touches_) strip_->removeEventListener(engine::events::kTouch, touches_);
  touches_ = 0;
}

void SwipeStrip::onTouch(engine::Event& event) {
  const auto touch = static_cast<engine::TouchEvent&>(event).touchOn(strip_.get());
  if (!touch) return;
  switch (touch->phase) {
    case engine::TouchPhase::Began: began(*touch); break;
    case engine::TouchPhase::Moved: moved(*touch); break;
    case engine::TouchPhase::Ended: ended(); break;
  }
}

void SwipeStrip::began(const engine::Touch& touch) {
  setArrowsTouchable(false);
  stopGlide();
  // With the finger at 300 and the strip at -100 the offset is 400; a finger moved to 280 then
  // puts the strip at -120, so it does not jump to the finger.
  grabOffset_ = touch.globalX - strip_->x();
  home_ = strip_->x();
  draggedOut_ = false;
  checkmove_ = true;
  lastFingerX_ = startFingerX_ = touch.globalX;
}

void SwipeStrip::moved(const engine::Touch& touch) {
  if (draggedOut_) return;
  const double fingerX = touch.globalX;
  // A move with no horizontal change counts as a move to the right.
  movingRight_ = fingerX >= lastFingerX_;
  lastFingerX_ = fingerX;
  if (!metrics_.tapSlack || std::abs(fingerX - startFingerX_) > *metrics_.tapSlack) checkmove_ = false;

  const double oldX = strip_->x();
  showArrowsForDrag(oldX);
  const double newX = fingerX - grabOffset_;
  strip_->setX(newX);
  // With a pitch of 100, a move from -120 to -123 gives -30 and aims at -153; the remainder 53
  // adds -47, so the strip rests at -200. A move from -126 to -123 gives +30 and aims at -93; the
  // remainder 93 is added and it rests at 0. Aims beyond the ends are cut back in glideFrame().
  deltaX_ = kFlingFactor * (newX - oldX);
  // Aim the rest point at the pitch multiple next to it in the direction of the move.
  const double remainder = std::fmod(std::abs(roundHalfUp(newX + deltaX_)), metrics_.pitch);
  deltaX_ += movingRight_ ? remainder : -(metrics_.pitch - remainder);
}

void SwipeStrip::ended() {
  if (draggedOut_) {
    draggedOut_ = false;
    return;
  }
  // Needed after a plain tap too, because the glide's end makes the arrows touchable again. A
  // touch that never moved leaves deltaX_ alone, so a glide it halted carries on to the same rest
  // point.
  startGlide();
}

void SwipeStrip::dragOut() {
  draggedOut_ = true;
  setArrowsTouchable(false);
  // From -300 back to a home of -200 this is 5 per frame.
  returnStep_ = (home_ - strip_->x()) / kReturnFrames;
  returnCount_ = 1;
  if (!return_) return_ = strip_->addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { returnFrame(); });
}

void SwipeStrip::returnFrame() {
  strip_->setX(strip_->x() + returnStep_);
  if (returnCount_ < kReturnFrames) {
    ++returnCount_;
    return;
  }
  // Set exactly, so rounding in the twenty additions leaves no offset.
  strip_->setX(home_);
  stopReturn();
  // Within the tap slack the touch could still read as a tap, and a dragged-out item must not be
  // picked as one.
  checkmove_ = false;
  showArrowsForDrag(home_);
  setArrowsTouchable(true);
}

void SwipeStrip::stopReturn() {
  if (return_) strip_->removeEventListener(engine::events::kEnterFrame, return_);
  return_ = 0;
}

void SwipeStrip::startGlide() {
  if (!glide_) glide_ = strip_->addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { glideFrame(); });
}

void SwipeStrip::stopGlide() {
  if (glide_) strip_->removeEventListener(engine::events::kEnterFrame, glide_);
  glide_ = 0;
}

double SwipeStrip::leftmost() const { return window_->width() - strip_->width(); }

bool SwipeStrip::atFarEnd(double x) const { return x <= leftmost(); }

// Covers a fifth of the remaining distance per frame while x + deltaX_ stays the same: 100 to go
// moves 20 and leaves 80. It stops when at most 0.125 is left and does not add that rest, so x may
// end a fraction off the pitch multiple.
void SwipeStrip::glideFrame() {
  const double x = strip_->x();
  const double leftmost = this->leftmost();
  if (x + deltaX_ > 0) deltaX_ = -x;
  if (x + deltaX_ < leftmost) deltaX_ = leftmost - x;
  if (std::abs(kGlideKeep * deltaX_) > kGlideStop) {
    strip_->setX(x + (1 - kGlideKeep) * deltaX_);
    deltaX_ *= kGlideKeep;
    return;
  }
  stopGlide();
  showArrowsForDrag(x);
  setArrowsTouchable(true);
}

bool SwipeStrip::stepLeft() {
  if (strip_->x() > -kArrowMargin) return false;
  startStep(+1);
  return true;
}

bool SwipeStrip::stepRight() {
  // The margin of 5 absorbs such fractions, so a strip resting just short of the bound does not
  // step again.
  if (std::abs(strip_->x()) + kArrowMargin >= metrics_.arrowBound || atFarEnd(strip_->x())) return false;
  startStep(-1);
  return true;
}

void SwipeStrip::startStep(int direction) {
  stepDirection_ = direction;
  stepCount_ = 0;
  if (!step_) step_ = strip_->addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { stepFrame(); });
  if (onArrowStep_) onArrowStep_(true);
}

// A pitch of 120 moves 12 on each of ten frames; the eleventh frame moves nothing, ends the run
// and updates the arrows.
void SwipeStrip::stepFrame() {
  ++stepCount_;
  if (stepCount_ <= kArrowStepFrames) {
    // A step that would pass an end of the strip ends there.
    const double next = strip_->x() + stepDirection_ * metrics_.pitch / kArrowStepFrames;
    // The inner min keeps the lower limit from rising above 0 when the strip is narrower than the
    // window, as std::clamp requires ordered limits.
    strip_->setX(std::clamp(next, std::min(leftmost(), 0.0), 0.0));
    return;
  }
  stopStepping();
  if (onArrowStep_) onArrowStep_(false);
  const double x = strip_->x();
  // Only the arrows that this direction can affect are changed: a step right may bring back the
  // right arrow and hide the left one at the start, a step left the reverse.
  if (stepDirection_ > 0) {
    if (std::abs(x) + kArrowMargin < metrics_.arrowBound) setArrowVisible(right_, true);
    if (x > -kArrowMargin) setArrowVisible(left_, false);
  } else {
    if (x <= -kArrowMargin) setArrowVisible(left_, true);
    if (std::abs(x) + kArrowMargin >= metrics_.arrowBound || atFarEnd(x)) setArrowVisible(right_, false);
  }
}

void SwipeStrip::showArrowsForDrag(double x) {
  setArrowVisible(left_, x <= -kArrowMargin);
  // The x < 5 test keeps the arrow shown when the strip is pulled right past its start: with a
  // dragBound of 300, x = -310 hides it but x = 310 does not.
  setArrowVisible(right_, !(x < kArrowMargin && std::abs(x) > metrics_.dragBound));
}

void SwipeStrip::setArrowsTouchable(bool touchable) {
  if (left_) left_->setTouchable(touchable);
  if (right_) right_->setTouchable(touchable);
}

void SwipeStrip::setArrowVisible(const engine::ButtonPtr& arrow, bool visible) {
  if (arrow) arrow->setVisible(visible);
}

}  // namespace game
