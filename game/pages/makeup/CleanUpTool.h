#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/display/Button.h"
#include "engine/display/Event.h"
#include "engine/display/Touch.h"
#include "engine/geom/Rect.h"

namespace game {
class Makeup;
}

namespace game::makeup {

// The makeup page's clean-up tool: three buttons that fade in on the page
// when the tool comes in and out when it goes. The eye reset puts both eyes
// back to the character's own, the lash reset both lashes to level 1 (each
// at once, "wrong" when there is nothing to reset); the tissue, chosen
// first, wipes one target back to bare after 35 moves on it, a lid only
// while it has eyeshadow.
class CleanUpTool {
 public:
  explicit CleanUpTool(Makeup& page) : page_(page) {}
  CleanUpTool(const CleanUpTool&) = delete;
  CleanUpTool& operator=(const CleanUpTool&) = delete;

  // The buttons at alpha 0 under the shield, the tissue chosen, then the
  // fade in; the tool is ready when they are fully shown.
  void comeIn();
  // The buttons fade out and go; then `gone` runs.
  void leave(std::function<void()> gone);
  // The page leaves: a fade still running stops.
  void stop();

  // What tests look at.
  bool fading() const { return fade_ != 0; }

 private:
  void addButtons();
  // 0.05 of alpha a frame, in or out; then `done` runs.
  void fade(bool in, std::function<void()> done);
  void touchReset(const std::string& name);
  void resetSelected(int which, engine::Point marker);
  void getClear(const engine::Touch& touch);
  void wipe(int zone);
  void resetCount() { countplayA_.fill(0); }

  Makeup& page_;
  std::array<engine::ButtonPtr, 3> cleanUpButtons_;
  int selectReset_ = 3;
  std::array<int, 5> countplayA_{};
  engine::ListenerId fade_ = 0;
};

}  // namespace game::makeup
