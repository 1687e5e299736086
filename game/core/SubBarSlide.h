#pragma once
#include <functional>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace game {

// The slide of a station's item bar around a change of tool: the bar's parts
// (the bar, its arrows, its minor bar) move down together a fixed step per
// frame until one of them reaches a bottom line, the owner replaces the bar's
// content, and they move back up until one of them reaches a top line. A tool
// that leaves the bar down simply does not slide it up.
//
// Each frame of a slide first moves the parts, unless the leading part is
// already at its line, then ends the slide if the lead is there; so a slide
// that starts at its line ends on its first frame without moving.
class SubBarSlide {
 public:
  static constexpr double kStep = 20;

  // The part whose y is compared with a line, and the line: down ends when the
  // lead's y >= y, up when it is <= y.
  struct Line {
    engine::DisplayObjectPtr lead;
    double y = 0;
  };

  // `host` delivers the frame events (it must be on the stage while a slide runs).
  SubBarSlide(engine::DisplayObjectPtr host, std::vector<engine::DisplayObjectPtr> parts, Line bottom, Line top);
  ~SubBarSlide();
  SubBarSlide(const SubBarSlide&) = delete;
  SubBarSlide& operator=(const SubBarSlide&) = delete;

  // Starts a slide; `arrived` runs once, on the frame the line is reached. A
  // slide already running is replaced.
  void down(std::function<void()> arrived);
  void up(std::function<void()> arrived);
  // Ends a running slide where it stands, without its callback.
  void stop();
  bool sliding() const { return frame_ != 0; }

 private:
  void start(double step, const Line& line, std::function<void()> arrived);
  void frame();
  bool atLine() const;

  engine::DisplayObjectPtr host_;
  std::vector<engine::DisplayObjectPtr> parts_;
  Line bottom_, top_;
  const Line* line_ = nullptr;
  double step_ = 0;
  std::function<void()> arrived_;
  engine::ListenerId frame_ = 0;
};

}  // namespace game
