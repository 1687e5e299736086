/*
 * Builds the travel bar with its veil and strip, slides it up and down on frame listeners, and
 * turns a tap on a destination into a page change or a change of place. While the bar rises, both
 * it and the veil take no touches; the last rising frame turns them on together with the swipe
 * strip. A pick or a touch on the veil starts the way down, and the frame after the bar reaches
 * the bottom removes it all. The listener ids double as state: zero means that movement is not
 * running.
 */
#include "game/hub/TravelBar.h"

#include "engine/display/Touch.h"
#include "game/core/SharedState.h"
#include "game/hub/AtlasFrame.h"
#include "game/hub/Main.h"
#include "game/pages/travel/Travel.h"

namespace game {
namespace {

constexpr double kDownY = 1005, kUpY = 745, kSlideStep = 20;
constexpr double kPitch = 215;
const SwipeStrip::Metrics kStripMetrics{kPitch, 1290, 1308, std::nullopt};
const engine::Rect kWindow{0, 0, 620, 230};
constexpr double kWindowX = 75, kWindowY = 30;
constexpr double kArrowY = 105;
const std::string kDestinationPrefix = "btntravel";

// Page y moved down by twice ratioY2. Both ends of the slide go through here, so its length stays
// 1005 - 745 = 260, or 13 steps of 20.
double barY(double y) { return y + 2 * state().ratioY2; }

engine::TexturePtr travelFrame(const std::string& name) { return atlasFrame(state().textureTravelAsset, name); }

}  // namespace

void TravelBar::createTravelBar() {
  // Clears an earlier bar first, while the stored ids and pointers can still remove its listeners
  // and pictures.
  clearTravel();
  imgMaskTravel_ = std::make_shared<engine::Image>(state().textureWaitBG);
  imgMaskTravel_->setAlpha(0);
  // The veil is added before the bar, so it lies beneath it and only gets touches beside the bar.
  hub_.addChild(imgMaskTravel_);
  buildBar();
  hub_.addChild(travelBar_);
  fillStrip();
  rise_ = hub_.addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { riseFrame(); });
}

void TravelBar::buildBar() {
  travelBar_ = std::make_shared<engine::Container>();
  travelBar_->setPosition(0, barY(kDownY));
  travelBar_->setTouchable(false);
  auto bottom = std::make_shared<engine::Image>(travelFrame("bottomBar"));
  bottom->setName("bottom");
  travelBar_->addChild(bottom);
  left_ = addArrow("travelleft", 12, false);
  left_->setVisible(false);
  right_ = addArrow("travelright", 757, true);
  window_ = std::make_shared<engine::ClipContainer>(kWindow);
  window_->setPosition(kWindowX, kWindowY);
  travelBar_->addChild(window_);
}

engine::ButtonPtr TravelBar::addArrow(const std::string& name, double x, bool mirrored) {
  auto arrow = std::make_shared<engine::Button>(travelFrame("arrow0"), travelFrame("arrow1"));
  arrow->setName(name);
  arrow->setPosition(x, kArrowY);
  if (mirrored) arrow->setScaleX(-1);
  arrow->addEventListener(engine::events::kTriggered, [this](engine::Event& e) { triggerTravel(e); });
  travelBar_->addChild(arrow);
  return arrow;
}

// The transparent strip picture catches touches between the destinations.
void TravelBar::fillStrip() {
  travelPlace_ = std::make_shared<engine::Container>();
  travelPlace_->addChild(std::make_shared<engine::Image>(state().textureBlankStrip));
  for (int n = 1; n <= kDestinations; ++n) {
    // Names count from 1 but atlas frames from 0: btntravel1 shows allP0 at x 10, and btntravel10
    // shows allP9 at 10 + 215 * 9 = 1945.
    const auto picture = travelFrame("allP" + std::to_string(n - 1));
    auto destination = std::make_shared<engine::Button>(picture, n == 1 ? nullptr : picture);
    destination->setName(kDestinationPrefix + std::to_string(n));
    destination->setPosition(10 + kPitch * (n - 1), 5);
    destination->addEventListener(engine::events::kTriggered, [this](engine::Event& e) { triggerTravel(e); });
    travelPlace_->addChild(destination);
  }
  window_->addChild(travelPlace_);
  swipe_ = std::make_unique<SwipeStrip>(kStripMetrics, window_, travelPlace_);
  swipe_->setArrows(left_, right_);
  // While an arrow step runs, neither the bar nor the veil takes touches, so a second step, a pick
  // or a closing touch can't cut into it.
  swipe_->setArrowStepHandler([this](bool stepping) {
    travelBar_->setTouchable(!stepping);
    setVeilListening(!stepping);
  });
}

void TravelBar::riseFrame() {
  travelBar_->setY(travelBar_->y() - kSlideStep);
  if (travelBar_->y() > barY(kUpY)) return;
  // Sets the exact end height, so a rounded or overshot last step leaves no offset.
  travelBar_->setY(barY(kUpY));
  stopFrame(rise_);
  travelBar_->setTouchable(true);
  setVeilListening(true);
  swipe_->listen();
}

void TravelBar::traveldown() {
  travelBar_->setTouchable(false);
  setVeilListening(false);
  // The guard keeps a single lowering listener; a second one would move the bar twice a frame and
  // lose the first id.
  if (!lower_) lower_ = hub_.addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { lowerFrame(); });
}

void TravelBar::lowerFrame() {
  // The test comes before the move, so from 745 the bar moves for 13 frames, is shown at 1005, and
  // goes on the 14th.
  if (travelBar_->y() >= barY(kDownY)) {
    clearTravel();
  } else {
    travelBar_->setY(travelBar_->y() + kSlideStep);
  }
}

void TravelBar::triggerTravel(engine::Event& event) {
  const auto* button = dynamic_cast<const engine::DisplayObject*>(event.currentTarget());
  if (!button || !swipe_) return;
  if (button == left_.get()) {
    swipe_->stepLeft();
  } else if (button == right_.get()) {
    swipe_->stepRight();
  } else if (swipe_->isTap()) {
    // The destination number is read back from the button's name: "btntravel7" gives 7. A name
    // without digits after the prefix would make stoi throw.
    pick(std::stoi(button->name().substr(kDestinationPrefix.size())));
  }
}

void TravelBar::pick(int destination) {
  traveldown();
  SharedState& s = state();
  s.goPage = kTravel;
  if (s.nowPage != kTravel) {
    // Stored before the page change starts, so that the travel page can read it when it opens.
    s.mytravel = destination;
    // On another page the travel page is opened; on the travel page itself only a different
    // destination calls changePlace, and picking the current one just lowers the bar.
    hub_.startPageChange(kTravel);
  } else if (s.mytravel != destination) {
    s.mytravel = destination;
    if (auto* travel = dynamic_cast<Travel*>(hub_.currentPage().get())) travel->changePlace();
  }
}

void TravelBar::touchTravelOut(engine::Event& event) {
  if (static_cast<engine::TouchEvent&>(event).touchOn(imgMaskTravel_.get(), engine::TouchPhase::Began)) traveldown();
}

void TravelBar::setVeilListening(bool listening) {
  // Any earlier listener goes first, so repeated calls with true leave one, not several. Without a
  // veil just the id is cleared.
  if (veilTouch_ && imgMaskTravel_) imgMaskTravel_->removeEventListener(engine::events::kTouch, veilTouch_);
  veilTouch_ = 0;
  if (listening && imgMaskTravel_) {
    veilTouch_ =
        imgMaskTravel_->addEventListener(engine::events::kTouch, [this](engine::Event& e) { touchTravelOut(e); });
  }
}

// Takes the id by reference and zeroes it, so isRising() and isLowering() turn false and a second
// call does nothing.
void TravelBar::stopFrame(engine::ListenerId& handler) {
  if (handler) hub_.removeEventListener(engine::events::kEnterFrame, handler);
  handler = 0;
}

void TravelBar::clearTravel() {
  stopFrame(rise_);
  stopFrame(lower_);
  swipe_.reset();
  // Must come before the veil is disposed of, since the listener is removed through it.
  setVeilListening(false);
  Face::removeAndDispose(imgMaskTravel_);
  Face::removeAndDispose(travelBar_);
  left_.reset();
  right_.reset();
  window_.reset();
  travelPlace_.reset();
}

}  // namespace game
