#pragma once
#include <functional>
#include <optional>

#include "engine/display/Button.h"
#include "engine/display/ClipContainer.h"
#include "engine/display/Touch.h"

namespace game {

// A row of equally spaced items on a strip behind a clipping window. The
// strip follows the finger, glides on after release and comes to rest on a
// multiple of the item pitch in the direction of the last move; two arrows
// step it one pitch at a time. A touch counts as a tap until it moves (or
// moves further than the tap slack); only taps pick items, which the owner
// checks with isTap() in its items' handler.
//
// The strip's x is its scroll position: 0 at the start, negative when
// scrolled left. Frame work runs on the strip's own frame events, so the
// strip must be on the stage.
class SwipeStrip {
 public:
  struct Metrics {
    double pitch = 0;       // distance between items
    double arrowBound = 0;  // the right arrow steps only while |x| + 5 is below this
    double dragBound = 0;   // while dragging, the right arrow hides when x < 5 and |x| is above this
    // How far a tap may travel horizontally from where it began; none: a tap
    // ends at the first move of any kind.
    std::optional<double> tapSlack;
  };
  static constexpr int kArrowStepFrames = 10;

  SwipeStrip(Metrics metrics, engine::ClipContainerPtr window, engine::ContainerPtr strip);
  ~SwipeStrip();
  SwipeStrip(const SwipeStrip&) = delete;
  SwipeStrip& operator=(const SwipeStrip&) = delete;

  const engine::ClipContainerPtr& window() const { return window_; }
  const engine::ContainerPtr& strip() const { return strip_; }
  // The arrow that moves the strip right (left arrow) and the one that moves
  // it left; either may be null.
  void setArrows(engine::ButtonPtr left, engine::ButtonPtr right);
  // Told true when an arrow step begins and false when it has ended, so the
  // owner can shield what must not be touched meanwhile.
  void setArrowStepHandler(std::function<void(bool stepping)> handler) { onArrowStep_ = std::move(handler); }

  // Touches on the strip (and its items) move it only while it listens.
  void listen();
  void stopListening();

  // The current (or last) touch has not become a swipe.
  bool isTap() const { return checkmove_; }
  // Where a glide comes to rest.
  double restPoint() const { return strip_->x() + deltaX_; }
  bool isGliding() const { return glide_ != 0; }

  // An item is being dragged out of the window (the owner decides when): the
  // strip stops following the finger and returns to where it stood when the
  // touch began, in 20 equal steps counted from this call; the touch's end
  // then brings no glide. Each call restarts the return from where the strip
  // stands. The owner reads draggedOut() at the touch's end before the strip
  // clears it.
  void dragOut();
  bool draggedOut() const { return draggedOut_; }
  static constexpr int kReturnFrames = 20;

  // An arrow step moves one pitch in ten frames, but never past either end
  // of the strip: a step that would pass an end stops there.
  // The left arrow's press: steps the strip one pitch right, when x <= -5.
  bool stepLeft();
  // The right arrow's press: steps it one pitch left, while |x| + 5 is below
  // the arrow bound and the strip's end is not yet in the window.
  bool stepRight();

 private:
  void onTouch(engine::Event& event);
  void began(const engine::Touch& touch);
  void moved(const engine::Touch& touch);
  void startGlide();
  void stopGlide();
  void glideFrame();
  // The x at which the strip's end meets the window's right edge.
  double leftmost() const;
  bool atFarEnd(double x) const;
  void startStep(int direction);
  void stepFrame();
  // Ends an arrow step run (its frame listener), if one is on.
  void stopStepping();
  void showArrowsForDrag(double x);
  void setArrowsTouchable(bool touchable);
  void setArrowVisible(const engine::ButtonPtr& arrow, bool visible);
  void ended();
  void returnFrame();
  void stopReturn();

  Metrics metrics_;
  engine::ClipContainerPtr window_;
  engine::ContainerPtr strip_;
  engine::ButtonPtr left_, right_;
  std::function<void(bool)> onArrowStep_;

  engine::ListenerId touches_ = 0, glide_ = 0, step_ = 0;
  double grabOffset_ = 0;  // finger x less strip x when the touch began
  double lastFingerX_ = 0;
  double startFingerX_ = 0;
  bool movingRight_ = true;
  double deltaX_ = 0;  // glide amount: the rest point is x + deltaX
  bool checkmove_ = false;
  int stepCount_ = 0;
  int stepDirection_ = 0;  // +1 strip to the right (left arrow), -1 to the left
  bool draggedOut_ = false;
  double home_ = 0;         // the strip's x when the touch began
  double returnStep_ = 0;   // per frame of the return home
  int returnCount_ = 0;
  engine::ListenerId return_ = 0;
};

}  // namespace game
