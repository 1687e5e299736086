#pragma once
#include <memory>

#include "engine/display/Button.h"
#include "engine/display/ClipContainer.h"
#include "engine/display/Image.h"
#include "game/core/SwipeStrip.h"

namespace game {

class Main;

// The hub's chooser of the ten travel destinations. It rises from the bottom
// in 13 frames above a veil; its strip of destinations swipes and steps with
// two arrows. A pick lowers it and opens the travel page there (state().mytravel),
// or moves the travel page already shown to another destination; a touch on
// the veil lowers it without a pick. It plays no sounds. Every raise builds
// the bar anew.
class TravelBar {
 public:
  static constexpr int kDestinations = 10;

  explicit TravelBar(Main& hub) : hub_(hub) {}
  ~TravelBar() { clearTravel(); }
  TravelBar(const TravelBar&) = delete;
  TravelBar& operator=(const TravelBar&) = delete;

  // Menu button 8: a bar still there goes first.
  void createTravelBar();
  // Removes the bar, its veil and its strip at once.
  void clearTravel();

  bool exists() const { return travelBar_ != nullptr; }
  bool isRising() const { return rise_ != 0; }
  bool isLowering() const { return lower_ != 0; }
  const engine::ContainerPtr& bar() const { return travelBar_; }
  const engine::ImagePtr& veil() const { return imgMaskTravel_; }
  SwipeStrip* swipe() const { return swipe_.get(); }

 private:
  void buildBar();
  void fillStrip();
  void riseFrame();
  void lowerFrame();
  void traveldown();
  void triggerTravel(engine::Event& event);
  void pick(int destination);
  void touchTravelOut(engine::Event& event);
  void setVeilListening(bool listening);
  void stopFrame(engine::ListenerId& handler);
  engine::ButtonPtr addArrow(const std::string& name, double x, bool mirrored);

  Main& hub_;
  engine::ContainerPtr travelBar_;
  engine::ImagePtr imgMaskTravel_;
  engine::ButtonPtr left_, right_;
  engine::ClipContainerPtr window_;
  engine::ContainerPtr travelPlace_;
  std::unique_ptr<SwipeStrip> swipe_;
  engine::ListenerId rise_ = 0, lower_ = 0, veilTouch_ = 0;
};

}  // namespace game
