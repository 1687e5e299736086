#pragma once
#include <array>
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "game/hub/Camera.h"
#include "game/hub/MenuPulse.h"
#include "game/hub/TravelBar.h"

namespace game {

class Main;

// The hub's menu on pages 2 to 6, and what its buttons open: nine buttons
// "btnmenu1".."btnmenu9" (members "butMenu1".."butMenu9" of the hub) at
// (635, -2) in stage coordinates. Button 1 fans out the other eight over 20
// frames: the fold button, the four stations, the camera, the travel bar and
// the title. On pages 2 to 5 the current station's button is darkened while
// the fan is open (member "maskMenu" + its number). Once open, the hub's veil
// under the fan folds it at any touch outside the buttons.
class Menu {
 public:
  static constexpr int kButtons = 9;
  static constexpr int kRunFrames = 20;

  explicit Menu(Main& hub);
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  // A page 2..6 has just been added: the folded menu goes on top of the hub,
  // its button 1 hidden and untouchable until the hub shows it.
  void showMenu();
  // The page is going: the pulse stops, the buttons go, the veil leaves the hub.
  void removeMenu();
  // "playanimate" (true) and "stopanimate" (false); without a menu, nothing.
  void pulse(bool run);
  // The hub is being torn down: the menu, the camera pop-up and the travel bar stop and go.
  void tearDown();

  bool exists() const { return buttons_[0] != nullptr; }
  // The fan is open or opening.
  bool isOpen() const { return butPress_; }
  // The fan is opening or folding.
  bool isFanMoving() const { return run_ != 0; }
  // Button k (1..9), or null without a menu.
  const engine::ButtonPtr& button(int k) const { return buttons_[k - 1]; }
  Camera& camera() { return camera_; }
  TravelBar& travelBar() { return travelBar_; }
  MenuPulse& buttonPulse() { return pulse_; }
  // Takes the current station's mark off the hub (members "maskMenu3".."maskMenu6").
  void removePageMarks();

 private:
  void triggerMainMenu(engine::Event& event);
  void toggleFan();
  void command(int k);
  void shortMenu();
  void touchShortMenu(engine::Event& event);
  void allTouch(bool touchable);
  void setVeilListening(bool listening);
  void addPageMark();
  void startRun(int direction);
  void runFrame();
  void placeFan();
  engine::DisplayObjectPtr pageMark() const;

  Main& hub_;
  std::array<engine::ButtonPtr, kButtons> buttons_;
  bool butPress_ = false;
  int openness_ = 0;       // frames of the open run the fan stands at, 0..20
  int runDirection_ = 0;   // +1 opening, -1 folding
  engine::ListenerId run_ = 0, veilTouch_ = 0;
  std::weak_ptr<engine::Quad> listenedVeil_;  // the veil veilTouch_ belongs to
  MenuPulse pulse_;
  Camera camera_;
  TravelBar travelBar_;
};

}  // namespace game
