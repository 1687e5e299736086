#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/FrameStepper.h"
#include "engine/app/GlWindow.h"
#include "engine/audio/RecordingSoundBackend.h"
#include "game/core/Face.h"
#include "game/hub/Main.h"
#include "game/shell/TivanaSalonProject.h"

namespace bench {

// The whole game on an offscreen GL window with the build's art pack, on the
// virtual clock, and the moves a player makes to reach a page: taps on named
// objects, the menu's fan, the travel bar. Sounds are recorded, not played.
// Every frame is drawn and sent to the GL driver. On the virtual clock (the
// start) the loop turns every millisecond, as fast as the game's own can, and
// every picture being decoded is waited for before each turn; on the
// real clock the road runs as the game's own loop does: platform time from
// the wall clock with its catch-up after a stall capped, the window presented
// after each turn that changed its picture, large pictures sent to the GPU in
// bands over several frames.
class GameRoad {
 public:
  enum class Clock { Virtual, Real };

  GameRoad(int width = 768, int height = 1024);
  ~GameRoad();

  game::TivanaSalonProject& app() { return *app_; }
  engine::Engine& engine() { return app_->engine(); }
  game::Main& hub() { return *app_->hub(); }
  const game::FacePtr& page() { return hub().currentPage(); }

  void setClock(Clock clock);

  // On the real clock, the frames a player sees (one per turn of the loop
  // that ran any; it is presented when the picture changed) since the clock
  // was set: the longest time from one to the next, the tap before the first
  // included, and how many took longer than two frames at 60 a second.
  struct ShownFrames {
    double longestMs = 0;
    int over33Ms = 0;
  };
  const ShownFrames& shownFrames() const { return shown_; }

  // Displayed frames.
  void frames(int count);
  bool framesUntil(const std::function<bool()>& done, int limit = 3000);
  // Frames until page `number` shows and the hub's covers have gone.
  bool pageReady(int number);
  void tapAt(double x, double y);
  void tapOn(const engine::DisplayObject& object);
  // Taps the current page's child of that name.
  void tapNamed(const std::string& name);

  // The title shown and ready for taps.
  bool titleReady();
  // From the title: the character (1 Tivana, 2 Zuli), then her hair page.
  bool chooseCharacter(int character);
  // Opens the menu's fan and taps its button `k` (1..9).
  void menuButton(int k);
  // Through the menu to station `page` (kHair .. kNail), until it shows with the hub's cover gone.
  bool openStation(int page);
  // Through the menu's travel bar (its arrows) to destination `n`, until its
  // page is built; false when the arrows cannot bring it into the window.
  bool travelTo(int n);

 private:
  bool tappable(const engine::DisplayObject& object);
  // One turn of the game's loop on the real clock.
  void realTurn();
  // One frame on the virtual clock, in turns of the loop.
  void virtualFrame();

  Clock clock_ = Clock::Virtual;
  uint64_t lastCounter_ = 0;
  uint64_t lastShown_ = 0;
  ShownFrames shown_;

  std::filesystem::path records_;  // this run's stored records
  std::unique_ptr<engine::GlWindow> window_;
  std::shared_ptr<engine::RecordingSoundBackend> sounds_;
  std::unique_ptr<game::TivanaSalonProject> app_;
  std::unique_ptr<engine::FrameStepper> stepper_;
};

}  // namespace bench
