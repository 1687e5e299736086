/*
 * Builds the running game and steers it through activation and deactivation. The constructor sets
 * up services, shared state, engine and handlers; the hub follows a turn later in
 * contextCreated(), so handlers must cope with a null hub_. Leaving the game tears the hub down
 * unless processing is set, and coming back either resumes the hub or restarts it. The flags
 * trueFirst, processing and isInactive in the shared state decide between the two.
 */
#include "game/shell/TivanaSalonProject.h"

#include "engine/core/Log.h"
#include "engine/text/FontRegistry.h"
#include "engine/time/PlatformTime.h"
#include "game/core/Asset.h"
#include "game/core/Music.h"
#include "game/core/MyShare.h"
#include "game/core/PageViews.h"
#include "game/core/Placements.h"
#include "game/core/SharedState.h"
#include "game/hub/Main.h"
#include "game/services/Analytics.h"
#include "game/services/PlayHavenExample.h"
#include "game/services/RatePrompt.h"
#include "game/services/SocialShare.h"
#include "game/services/Settings.h"
#include "game/shell/ScreenFit.h"

namespace game {
namespace {

// The instance made last; the static setMode() works through it and does nothing when there is
// none.
TivanaSalonProject* gMain = nullptr;

void openAnalytics() {
  if (!analytics().isSupported()) return;
  // exitapp() closes analytics only when this flag is set.
  state().conGoogle = true;
  analytics().open(setting("analyticsProperty").value_or(""), "Tivana Rudod", "1.0.8");
  analytics().pageView("Home");
}

bool isExitKey(int code) {
  return code == engine::kKeyMenu || code == engine::kKeyBack || code == engine::kKeySearch;
}

}  // namespace

TivanaSalonProject::TivanaSalonProject(const Options& options) {
  adPlayHaven_ = std::make_unique<PlayHavenExample>(crossPromoClient());
  openAnalytics();
  gMain = this;
  setPageViewReport([](const std::string& path) { analytics().pageView(path); });
  setPlacementRequest([this](const std::string& placement) {
    // The content may take the foreground and deactivate the game; with processing set,
    // onDeactivate() then keeps the hub.
    if (adPlayHaven_->showTestPlacement(placement)) state().processing = true;
  });
  SharedState& shared = state();
  shared.fullWidth = options.screenWidth;
  shared.fullHeight = options.screenHeight;
  const ScreenFit fit = fitScreen(options.screenWidth, options.screenHeight);
  engine_ = std::make_unique<engine::Engine>(fit.stageWidth, fit.stageHeight, options.withPainter);
  engine_->setScreen(options.screenWidth, options.screenHeight, fit.viewport);
  shared.shellRatioY = fit.ratioY;
  shared.shellRatioY2 = fit.ratioY2;
  engine::FontRegistry::shared().registerBytes(Asset::kBoldFontName, true, Asset::boldFontData(),
                                               engine::kLaksamanSizeFactor);
  // The GPU context is reported ready on the next turn, as a platform would.
  engine::platformTime().post([this, alive = std::weak_ptr<bool>(alive_)] {
    // alive_ goes with this object, so a call still queued after its destruction finds nothing to
    // lock and touches no member.
    if (alive.lock()) contextCreated();
  });
  lifecycle_.onActivate([this] { onActivate(); });
  lifecycle_.onDeactivate([this] { onDeactivate(); });
  keys_.onKeyDown([this](engine::KeyEvent& event) { checkKeypress(event); });
  ratePrompt_ = std::make_unique<RatePrompt>(ratePromptService(), lifecycle_);
}

TivanaSalonProject::~TivanaSalonProject() {
  if (hub_) hub_->delAll();
  music().stop();
  // If a newer instance has taken over gMain, the two hooks are its own, and clearing them here
  // would cut it off.
  if (gMain != this) return;
  gMain = nullptr;
  setPageViewReport(nullptr);
  setPlacementRequest(nullptr);
}


void TivanaSalonProject::setMode(bool keepAwake) {
  if (gMain) gMain->lifecycle_.setKeepAwake(keepAwake);
}

void TivanaSalonProject::exitapp() {
  if (state().conGoogle) analytics().close();
  lifecycle_.requestQuit();
}

void TivanaSalonProject::contextCreated() {
  hub_ = std::make_shared<Main>();
  hub_->setExitApp([this] { exitapp(); });
  engine_->stage().addChild(hub_);
  // While the hub's first pictures decode, nothing waits on a frame.
  engine_->warmUpDrawing();
  // A deactivation may have come before the context was ready; the engine then stays stopped until
  // onActivate() starts it.
  if (!state().isInactive) engine_->start();
  setMode(true);
}

void TivanaSalonProject::onActivate() {
  SharedState& shared = state();
  if (shared.conFacebook) shared.conFacebook->setInFront(true);
  engine_->start();
  // True for the first activation, when trueFirst is still false, and for a return from a login,
  // post or placement. After an ordinary absence trueFirst is true and processing false, so the
  // hub is restarted below.
  const bool resumes = !shared.trueFirst || shared.processing;
  // A resume that finds the hub torn down (or never started) still restarts it.
  if (resumes && !(shared.trueFirst && shared.isInactive)) {
    shared.trueFirst = true;
    shared.processing = false;
    shared.onSound = true;
    music().updateBG();
    setMode(true);
    // isInactive can be set here only if a deactivation came before the first activation, and that
    // one tore the hub down.
    if (shared.isInactive) {
      shared.isInactive = false;
      if (hub_) hub_->reStart();
    }
    return;
  }
  shared.trueFirst = true;
  shared.processing = false;
  // The hub can still be up here, for instance when it was spared because processing was set and
  // the post then timed out while the game was away. It is torn down first, as on an ordinary
  // departure.
  if (!shared.isInactive) tearDownHub();
  shared.isInactive = false;
  shared.onSound = true;
  if (hub_) hub_->reStart();
  // Runs after processing is cleared above, because a placement request that reaches the client
  // sets it again.
  countReturn();
  setMode(true);
}

void TivanaSalonProject::countReturn() {
  // Counting from 0, four returns bring it to 4, and the fifth asks for the placement and starts
  // over. Resumes are not counted.
  if (numOpen_ == 4) {
    requestPlacement("more_games");
    numOpen_ = 0;
  } else {
    ++numOpen_;
  }
}

void TivanaSalonProject::onDeactivate() {
  SharedState& shared = state();
  if (shared.conFacebook) shared.conFacebook->setInFront(false);
  shared.onSound = false;
  music().updateBG();
  // When processing is set, the game expects to come back to the same page, so the hub stays as it
  // is.
  if (!shared.processing) {
    shared.isInactive = true;
    tearDownHub();
  }
  MyShare::saveAgainIfFailed();
  engine_->stop();
}

void TivanaSalonProject::tearDownHub() {
  // hub_ itself is kept, so that reStart() can bring the same hub back.
  if (!hub_) return;
  hub_->delAll();
  hub_->dispose();
}

void TivanaSalonProject::checkKeypress(engine::KeyEvent& event) {
  if (!isExitKey(event.code())) return;
  if (hub_) hub_->addRemoveExit(true);
  // Stops the key from reaching further listeners; only the back key also has its default action
  // suppressed.
  event.stopImmediatePropagation();
  if (event.code() == engine::kKeyBack) event.preventDefault();
}

}  // namespace game
