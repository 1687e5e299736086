#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingSoundBackend.h"
#include "game/hub/Main.h"
#include "tests/support/EngineHarness.h"

namespace uitest {

// Colours (0xAARRGGBB) of the one-colour stand-in pictures the rig's hub loads.
inline constexpr uint32_t kWaitColour = 0xFF3060A0;    // assetMain/loading2.png
inline constexpr uint32_t kTitleColour = 0xFFF0B040;   // assetMain/titleAsset.png (menu buttons, caption strip)
inline constexpr uint32_t kCameraColour = 0xFF40C0A0;  // assetMain/cameraAsset.png
inline constexpr uint32_t kTravelColour = 0xFFC060E0;  // assetTravel/travelAsset.png

// The real hub on a stage, started cold on the virtual clock with stand-in
// pictures for the wait cover and the title, camera and travel atlases (the
// other pictures are missing, which the hub logs and goes past), a recording
// sound backend, stored records in the test output folder and the shared
// state back at its defaults.
class HubRig {
 public:
  explicit HubRig(testkit::EngineHarness::Drawing drawing = testkit::EngineHarness::Drawing::None);
  ~HubRig();
  HubRig(const HubRig&) = delete;
  HubRig& operator=(const HubRig&) = delete;

  // Goes to station or travel page `page` and runs until its menu button
  // takes touches; true when it does. From the title the player chooses
  // Tivana, which opens the hair page; other pages come through the hub's
  // page change.
  bool openPage(int page);

  // Runs frames, letting picture loads finish between them.
  void frames(int count) { harness_.frames(count); }
  bool framesUntil(const std::function<bool()>& done, int maxFrames = 1200) {
    return harness_.framesUntil(done, maxFrames);
  }
  // A touch down and up at a stage point (delivered in one frame).
  void tap(double x, double y);
  // A tap on the middle of an object.
  void tapOn(const engine::DisplayObject& object);

  game::Main& hub() { return *hub_; }
  game::Menu& menu() { return hub_->menu(); }
  testkit::EngineHarness& harness() { return harness_; }
  engine::RecordingSoundBackend& sounds() { return *sounds_; }
  // Names of the sounds asked for so far, in order.
  std::vector<std::string> soundsAskedFor() const;
  // Lines the game logged.
  const std::vector<std::string>& logLines() const { return log_; }

 private:
  bool waitForMenu(int page);
  testkit::EngineHarness harness_;
  std::shared_ptr<engine::RecordingSoundBackend> sounds_;
  std::shared_ptr<game::Main> hub_;
  std::vector<std::string> log_;
};

// The middle of an object, in stage coordinates.
engine::Point middleOf(const engine::DisplayObject& object);

}  // namespace uitest
