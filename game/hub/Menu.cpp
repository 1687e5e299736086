/*
 * Drives a fold-out menu from one frame counter that a frame listener raises or lowers by one
 * until it reaches an end. Button taps enter through triggerMainMenu, which either toggles the fan
 * or carries out a command, and placeFan turns the counter into positions and alphas. Touches are
 * switched off when a run starts and given back when it ends, so a tap cannot turn a run around
 * halfway. The hub owns the veil; this class only attaches and detaches a listener on it.
 */
#include "game/hub/Menu.h"

#include "engine/display/Touch.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/hub/AtlasFrame.h"
#include "game/hub/Main.h"

namespace game {
namespace {

constexpr double kMenuX = 635, kMenuY = -2;

// How far each button moves per frame of the open run (x, y).
struct Step {
  double dx, dy;
};
constexpr std::array<Step, Menu::kButtons> kFanSteps{{
    {0, 0}, {0, 0}, {0, 6.585}, {0, 13.17}, {0, 19.755}, {0, 26.34}, {-6.585, 0}, {-13.17, 0}, {-19.755, 0},
}};

// The page each station button opens (0: a command instead).
constexpr std::array<int, Menu::kButtons> kButtonPage{0, 0, kHair, kHairColor, kMakeup, kNail, 0, 0, kTitle};
// Both have 0 in kButtonPage, so command() must test for them before it looks up a page.
constexpr int kCameraButton = 7, kTravelButton = 8;
// The station buttons, which can carry the current page's mark.
constexpr int kFirstMarked = 3, kLastMarked = 6;

// Picture numbers start at 0: button 3 uses "mbAll02".
std::string pictureName(int k) { return "mbAll0" + std::to_string(k - 1); }
std::string buttonName(int k) { return "btnmenu" + std::to_string(k); }
std::string markMember(int k) { return "maskMenu" + std::to_string(k); }

}  // namespace

Menu::Menu(Main& hub) : hub_(hub), pulse_(hub), camera_(hub), travelBar_(hub) {}

// The frame and veil listeners capture this, so they must not outlive the menu.
Menu::~Menu() {
  if (run_) hub_.removeEventListener(engine::events::kEnterFrame, run_);
  setVeilListening(false);
}

void Menu::showMenu() {
  if (exists()) removeMenu();
  const SharedState& s = state();
  const auto& veil = hub_.imgMaskMenu();
  if (veil) {
    veil->setTouchable(false);
    // The veil is added before the buttons so that it lies under them and gets just the touches
    // they leave.
    hub_.addChild(veil);
  }
  for (int k = 1; k <= kButtons; ++k) {
    const std::string picture = pictureName(k);
    auto button = std::make_shared<engine::Button>(atlasFrame(s.texturetitleAsset, picture),
                                                   atlasFrame(s.texturetitleAssetBlack, picture));
    button->setName(buttonName(k));
    button->setAlpha(k == 1 ? 1 : 0);
    button->setTouchable(false);
    button->addEventListener(engine::events::kTriggered, [this](engine::Event& e) { triggerMainMenu(e); });
    hub_.addChild(button);
    hub_.setMember("butMenu" + std::to_string(k), button);
    buttons_[k - 1] = button;
  }
  // Button 1 turns about its centre for the pulse and shows where the others do.
  const auto& first = buttons_[0];
  first->setVisible(false);
  first->setScale(1);
  first->setPivot(first->width() / 2, first->height() / 2);
  openness_ = 0;
  // Needs the pivot set above, because placeFan adds it to the position to keep button 1's corner
  // at the menu origin.
  placeFan();
  butPress_ = false;
}

void Menu::removeMenu() {
  // The pulse and the run stop before the buttons go, since placeFan uses every button without a
  // null check.
  pulse_.halt();
  if (run_) hub_.removeEventListener(engine::events::kEnterFrame, run_);
  run_ = 0;
  for (int k = 1; k <= kButtons; ++k) {
    Face::removeAndDispose(buttons_[k - 1]);
    hub_.removeMember("butMenu" + std::to_string(k));
  }
  setVeilListening(false);
  if (const auto& veil = hub_.imgMaskMenu()) {
    veil->setTouchable(false);
    veil->removeFromParent();
  }
  butPress_ = false;
}

void Menu::pulse(bool run) {
  if (!run) {
    pulse_.requestStop();
  } else if (exists()) {
    pulse_.play(buttons_[0]);
  }
}

void Menu::tearDown() {
  removeMenu();
  camera_.tearDown();
  travelBar_.clearTravel();
}

void Menu::triggerMainMenu(engine::Event& event) {
  const auto* button = dynamic_cast<const engine::DisplayObject*>(event.currentTarget());
  for (int k = 1; k <= kButtons; ++k) {
    if (button != buttons_[k - 1].get()) continue;
    if (k <= 2) {
      toggleFan();
    } else {
      command(k);
    }
    return;
  }
}

void Menu::toggleFan() {
  SoundLoad::play("pressmenu");
  // Flips at the start of the run, not at its end, so isOpen() is already true on the first
  // opening frame.
  butPress_ = !butPress_;
  allTouch(false);
  if (butPress_) {
    if (isStation(state().nowPage)) addPageMark();
    startRun(+1);
  } else {
    setVeilListening(false);
    if (const auto& veil = hub_.imgMaskMenu()) veil->setTouchable(false);
    startRun(-1);
  }
}

void Menu::command(int k) {
  SoundLoad::play("press");
  if (k == kCameraButton) {
    camera_.playcamera();
    shortMenu();
  } else if (k == kTravelButton) {
    travelBar_.createTravelBar();
    // A tap on the button of the page already shown just plays the sound and leaves the fan open.
    shortMenu();
  } else if (kButtonPage[k - 1] != state().nowPage) {
    hub_.startPageChange(kButtonPage[k - 1]);
  }
}

// Folds like toggleFan, but without its sound, and sets the flag to false outright instead of
// flipping it.
void Menu::shortMenu() {
  butPress_ = false;
  allTouch(false);
  setVeilListening(false);
  if (const auto& veil = hub_.imgMaskMenu()) veil->setTouchable(false);
  startRun(-1);
}

void Menu::touchShortMenu(engine::Event& event) {
  const auto& veil = hub_.imgMaskMenu();
  if (!static_cast<engine::TouchEvent&>(event).touchOn(veil.get(), engine::TouchPhase::Began)) return;
  if (butPress_ && hub_.getChildByName(buttonName(1))) shortMenu();
}

void Menu::allTouch(bool touchable) {
  for (const auto& button : buttons_) {
    if (button) button->setTouchable(touchable);
  }
}

// Detaches first in every case, so repeated calls never stack listeners. The id is valid only for
// the veil that issued it, and the hub makes a new veil at each start, hence the weak pointer: if
// the old veil is gone, there is nothing to detach.
void Menu::setVeilListening(bool listening) {
  if (auto listened = listenedVeil_.lock(); listened && veilTouch_) {
    listened->removeEventListener(engine::events::kTouch, veilTouch_);
  }
  veilTouch_ = 0;
  listenedVeil_.reset();
  const auto& veil = hub_.imgMaskMenu();
  if (listening && veil) {
    veilTouch_ = veil->addEventListener(engine::events::kTouch, [this](engine::Event& e) { touchShortMenu(e); });
    listenedVeil_ = veil;
  }
}

void Menu::addPageMark() {
  removePageMarks();
  const int page = state().nowPage;
  // Station pages 2..5 belong to buttons 3..6, so page 2 darkens button 3.
  const int k = page + 1;
  auto mark = std::make_shared<engine::Image>(atlasFrame(state().texturetitleAssetBlack, pictureName(k)));
  mark->setAlpha(0);
  mark->setTouchable(false);
  // One index above its own button, the mark covers that button and stays below the ones added
  // later.
  hub_.addChildAt(mark, hub_.getChildIndex(buttons_[k - 1].get()) + 1);
  hub_.setMember(markMember(k), mark);
  placeFan();
}

void Menu::removePageMarks() {
  for (int k = kFirstMarked; k <= kLastMarked; ++k) {
    if (auto mark = hub_.member(markMember(k))) mark->removeFromParent(true);
    hub_.removeMember(markMember(k));
  }
}

engine::DisplayObjectPtr Menu::pageMark() const {
  for (int k = kFirstMarked; k <= kLastMarked; ++k) {
    if (auto mark = hub_.member(markMember(k))) return mark;
  }
  return nullptr;
}

void Menu::startRun(int direction) {
  runDirection_ = direction;
  // A listener already running is reused, as a second one would move the fan two steps per frame.
  if (!run_) run_ = hub_.addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { runFrame(); });
}

void Menu::runFrame() {
  openness_ += runDirection_;
  placeFan();
  // The counter moves by 1, so it meets 0 and 20 exactly and an equality test is enough.
  if (runDirection_ > 0 && openness_ == kRunFrames) {
    const auto& veil = hub_.imgMaskMenu();
    if (veil) veil->setTouchable(true);
    setVeilListening(true);
    allTouch(true);
    // Button 1 has faded to alpha 0 here, and button 2 in the same place takes the tap that folds
    // the fan.
    buttons_[0]->setTouchable(false);
  } else if (runDirection_ < 0 && openness_ == 0) {
    // The mark goes only now so that it can fade out together with its button.
    removePageMarks();
    buttons_[0]->setTouchable(true);
  } else {
    return;
  }
  hub_.removeEventListener(engine::events::kEnterFrame, run_);
  run_ = 0;
}

// Positions and alphas follow from how many frames of the open run the fan
// stands at, so a run ends exactly where it should.
void Menu::placeFan() {
  // At frame 10 this is 0.5: button 5 stands 197.55 below the origin, and button 1 and the others
  // are all at half alpha.
  const double shown = static_cast<double>(openness_) / kRunFrames;
  for (int k = 1; k <= kButtons; ++k) {
    const auto& button = buttons_[k - 1];
    const Step step = kFanSteps[k - 1];
    button->setPosition(kMenuX + button->pivotX() + step.dx * openness_,
                        kMenuY + button->pivotY() + step.dy * openness_);
    button->setAlpha(k == 1 ? static_cast<double>(kRunFrames - openness_) / kRunFrames : shown);
  }
  if (auto mark = pageMark()) {
    const int k = state().nowPage + 1;
    mark->setPosition(buttons_[k - 1]->x(), buttons_[k - 1]->y());
    mark->setAlpha(shown);
  }
}

}  // namespace game
