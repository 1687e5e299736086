#include "bench/GameRoad.h"

#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/app/LoopTurn.h"
#include "engine/audio/SoundOutput.h"
#include "engine/render/TextureUploads.h"
#include "engine/runtime/AssetPath.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/StoredRecord.h"
#include "engine/time/PlatformTime.h"
#include "game/core/Music.h"
#include "game/core/SharedState.h"
#include "game/hub/Menu.h"
#include "game/pages/travel/Travel.h"

namespace bench {
namespace {
constexpr int kTravelButton = 8;
// The game's loop turns about once a millisecond at its quickest, while a page is on its way.
const engine::PlatformTime::Tick kTurnTicks = engine::PlatformTime::fromMs(1);
}  // namespace

GameRoad::GameRoad(int width, int height) {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  window_ = std::make_unique<engine::GlWindow>("bench", width, height, false);
  game::state() = game::SharedState{};
  // A folder of this run's own: benchmarks run side by side must not clear each other's records.
  records_ = std::filesystem::temp_directory_path() / ("tivana-bench-records-" + std::to_string(getpid()));
  std::filesystem::remove_all(records_);
  engine::StoredRecord::setDataFolder(records_.string());
  engine::setAssetRoot(ASSET_PACK_DIR);
  sounds_ = std::make_shared<engine::RecordingSoundBackend>();
  for (const char* voice : {"tivana", "zuli", "press"}) sounds_->setLength(voice, 900);
  engine::setSoundBackend(sounds_);
  engine::randomSource().seed(3);
  // On the road to a change, large pictures go up in tiles as in the game,
  // so the page left behind gives its tiles to the next one as in the game.
  engine::textureUploads::setSpreadOverFrames(true);
  app_ = std::make_unique<game::TivanaSalonProject>(game::TivanaSalonProject::Options{width, height, true});
  app_->engine().setWindowKeepsItsPicture(window_->keepsItsPicture());
  stepper_ = std::make_unique<engine::FrameStepper>(app_->engine());
  app_->lifecycle().activate();
}

GameRoad::~GameRoad() {
  frames(1);
  // The stepper was built on the app's engine, so it goes before the app.
  stepper_.reset();
  app_.reset();
  game::music().stop();
  sounds_->finishAll();
  game::state() = game::SharedState{};
  engine::setSoundBackend(nullptr);
  engine::textureUploads::setSpreadOverFrames(false);
  std::error_code ignored;
  // The error_code form reports a failed removal without throwing, which matters in a destructor.
  std::filesystem::remove_all(records_, ignored);
}

void GameRoad::setClock(Clock clock) {
  clock_ = clock;
  engine::textureUploads::setSpreadOverFrames(clock == Clock::Real);
  lastCounter_ = lastShown_ = SDL_GetPerformanceCounter();
  shown_ = {};
}

void GameRoad::realTurn() {
  // The game's loop waits between its turns; here the wait comes first, so
  // that a change ends with the frame that shows it, not after the wait.
  engine::waitForNextTurn(*stepper_, engine::msBetween(lastCounter_, SDL_GetPerformanceCounter()));
  const int64_t framesBefore = engine().frameCount(), shownBefore = engine().shownFrameCount();
  const uint64_t now = SDL_GetPerformanceCounter();
  stepper_->catchUpMs(engine::msBetween(lastCounter_, now));
  lastCounter_ = now;
  engine::presentIfShown(engine(), *window_, shownBefore);
  if (engine().frameCount() != framesBefore) {
    const uint64_t shownAt = SDL_GetPerformanceCounter();
    const double sinceShownMs = engine::msBetween(lastShown_, shownAt);
    lastShown_ = shownAt;
    shown_.longestMs = std::max(shown_.longestMs, sinceShownMs);
    if (sinceShownMs > 33) ++shown_.over33Ms;
  }
}

void GameRoad::frames(int count) {
  if (clock_ == Clock::Real) {
    const int64_t until = engine().frameCount() + count;
    while (engine().frameCount() < until) realTurn();
    return;
  }
  for (int i = 0; i < count; ++i) virtualFrame();
}

// What a finished load sets off (the next step of a page's loading) runs at
// the loop's next turn, not at the next frame: the virtual clock turns as
// often as the game's loop can, so several steps fit between two frames as
// they do on the real clock.
void GameRoad::virtualFrame() {
  for (auto turn = kTurnTicks; turn < engine::Engine::kTicksPerFrame; turn += kTurnTicks) {
    engine::FileLoader::waitIdle();
    stepper_->advanceTicks(kTurnTicks);
  }
  engine::FileLoader::waitIdle();
  const int64_t shownBefore = engine().shownFrameCount();
  stepper_->frames(1);
  engine::presentIfShown(engine(), *window_, shownBefore);
}

bool GameRoad::framesUntil(const std::function<bool()>& done, int limit) {
  // The condition is tested before each frame, so one that already holds costs no frame.
  for (int i = 0; i < limit && !done(); ++i) frames(1);
  return done();
}

bool GameRoad::pageReady(int number) {
  return framesUntil([&] {
    // The order matters: the hub and its page are tested for null before they are used.
    return app_->hub() && page() && page()->pageNumber() == number && !hub().getChildByName("imgWaitBG") &&
           !hub().getChildByName("imgLoadTitle");
  });
}

void GameRoad::tapAt(double x, double y) {
  engine().touches().enqueue(engine::TouchPhase::Began, x, y);
  engine().touches().enqueue(engine::TouchPhase::Ended, x, y);
  frames(1);
}

void GameRoad::tapOn(const engine::DisplayObject& object) {
  const engine::Rect box = object.bounds(nullptr);
  tapAt(box.x + box.width / 2, box.y + box.height / 2);
}

void GameRoad::tapNamed(const std::string& name) {
  // A missing child means no tap and no frame; the caller notices only when its later wait fails.
  if (auto child = page()->getChildByName(name)) tapOn(*child);
}

bool GameRoad::titleReady() {
  if (!pageReady(game::kTitle)) return false;
  game::state().processing = false;  // the start placement marks an overlay that never shows here
  return true;
}

bool GameRoad::chooseCharacter(int character) {
  if (!titleReady()) return false;
  tapAt(character == 1 ? 200 : 600, 500);
  return pageReady(game::kHair);
}

void GameRoad::menuButton(int k) {
  game::Menu& menu = hub().menu();
  tapOn(*menu.button(1));
  // Lets the fan finish its run before the bounds of button k are read for the tap.
  frames(game::Menu::kRunFrames);
  tapOn(*menu.button(k));
}

bool GameRoad::openStation(int page) {
  if (!game::isStation(page)) return false;
  menuButton(page + 1);  // the menu's buttons 3 to 6 open the stations, pages 2 to 5
  return pageReady(page);
}

bool GameRoad::travelTo(int n) {
  menuButton(kTravelButton);
  frames(13);
  game::TravelBar& bar = hub().menu().travelBar();
  const auto destination = bar.swipe()->strip()->getChildByName("btntravel" + std::to_string(n));
  if (!destination) return false;
  // At most ten taps on the arrow, tested before each one, so a destination already in reach needs
  // none.
  for (int step = 0; step < 10 && !tappable(*destination); ++step) {
    tapOn(*bar.bar()->getChildByName("travelright"));
    frames(11);
  }
  if (!tappable(*destination)) return false;  // the arrows stop short of the last destination
  tapOn(*destination);
  return framesUntil([&] {
    // The cast gives null while another page is still current, so the wait simply goes on.
    auto* travel = dynamic_cast<game::Travel*>(page().get());
    return travel && travel->built() && travel->destination() == n && !travel->cover().onPage() &&
           !hub().getChildByName("imgWaitBG");
  });
}

bool GameRoad::tappable(const engine::DisplayObject& object) {
  const engine::Rect box = object.bounds(nullptr);
  // Asks the stage what a touch at the object's centre would hit. The object itself or something
  // inside it counts; anything lying over that point makes it untappable.
  const auto* hit = engine().stage().hitTest(box.x + box.width / 2, box.y + box.height / 2);
  return hit && (hit == &object || hit->isDescendantOf(&object));
}

}  // namespace bench
