/*
 * Drives the hub from start-up through its page changes to the teardown. A chain of loading steps
 * brings in the shared pictures and leads to the first page. A later change raises the wait cover,
 * takes down the old page, loads effect atlases if the new page is a station, builds it, and fades
 * the cover out when the loading-complete event arrives. These steps hand over through timers,
 * frame jobs, a tween and load callbacks that point back to the hub, so cancelPendingWork() has to
 * come first in any teardown.
 */
#include "game/hub/Main.h"

#include <array>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/display/Stage.h"
#include "game/core/Music.h"
#include "game/core/MyShare.h"
#include "game/core/PageFactory.h"
#include "game/core/Placements.h"
#include "game/core/SharedState.h"
#include "game/pages/look/LookLoads.h"
#include "game/pages/look/PageParts.h"
#include "game/services/SocialShare.h"

namespace game {
namespace {

// Alpha per frame, so a full fade takes about 20 frames.
constexpr double kFadeStep = 0.05;
// The step after the last load; it leaves the chain for afterChain().
constexpr int kLastHubStep = 11;

bool hasMenu(int page) { return page >= kHair && page <= kTravel; }
// Pages that get the caption and the menu button after the cover.
bool hasCaption(int page) { return page != kTitle && page != kOption; }

// Pairs a picture with the SharedState member its atlas goes to. The pointer to member lets
// initEffect() fill any of them with the same code.
struct EffectFile {
  const char* path;
  engine::TextureAtlasPtr SharedState::*atlas;
};

// The effect atlases a station needs before it is built.
std::vector<EffectFile> effectFiles(int page) {
  const EffectFile star{"assetMain/starEffect1.png", &SharedState::textureStar};
  switch (page) {
    case kMakeup:
      return {star, {"assetMain/starEffect2.png", &SharedState::textureStar2},
              {"assetMain/starEffect3.png", &SharedState::textureStar3}};
    case kNail:
      return {star, {"assetMain/smokeEffect.png", &SharedState::textureSmoke}};
    default:
      return {star};
  }
}

// The hub's own pictures, in its chain's order (the title atlas comes second).
const char* const kWaitCoverFile = "assetMain/loading2.png";
const char* const kTitleAtlasFile = "assetMain/titleAsset.png";
const char* const kLogoFile = "assetMain/newlogo.png";
const char* const kLoadingPictureFile = "assetMain/loading.png";
const char* const kTravelAtlasFile = "assetTravel/travelAsset.png";
const char* const kCameraAtlasFile = "assetMain/cameraAsset.png";

// The title atlas darkened (the menu's pressed buttons and marks), tinted on a picture worker.
engine::PictureRequest darkTitleAtlas() { return {kTitleAtlasFile, Face::ctrans(8)}; }

std::vector<engine::PictureRequest> hubPictures() {
  // The order is that of loadAllTexture(), whose step 2 takes the title atlas and then its dark
  // copy. A picture added to that chain belongs here at the same place.
  std::vector<engine::PictureRequest> pictures{kWaitCoverFile,      kTitleAtlasFile,  darkTitleAtlas(), kLogoFile,
                                               kLoadingPictureFile, kTravelAtlasFile, kCameraAtlasFile};
  pictures.insert(pictures.end(), ExitDialog::kFiles.begin(), ExitDialog::kFiles.end());
  return pictures;
}

// What the chains load on the way to `page`: the effect atlases of a
// station, then the page's own pictures.
std::vector<engine::PictureRequest> picturesOnTheWayTo(int page) {
  std::vector<engine::PictureRequest> pictures;
  if (isStation(page)) {
    // The effect atlases come first because initEffect() loads them before the page is made.
    for (const EffectFile& file : effectFiles(page)) pictures.push_back(file.path);
  }
  const auto own = PageFactory::picturesOf(page);
  pictures.insert(pictures.end(), own.begin(), own.end());
  return pictures;
}

// The page a restart goes back to.
int resumedPage() {
  const int played = state().playPage;
  // playPage is what delAll() saved. A value outside kTitle to kOption falls back to the title.
  return played >= kTitle && played <= kOption ? played : kTitle;
}

// A hub picture and the built-in description its name pairs with.
look::LookFile atlasFile(const std::string& path) { return {path, LoadChain::descriptionName(path)}; }

engine::ImagePtr imageAt(const std::string& name, const engine::TexturePtr& texture, double x, double y,
                         double alpha) {
  auto image = namedImage(texture, name, {x, y});
  image->setAlpha(alpha);
  return image;
}

}  // namespace

Main::Main()
    : loadTexture_([this](int step) { loadAllTexture(step); }),
      effectChain_([this](int step) { initEffect(step); }) {
  setName("hub");
  // Holds the start-up chain between steps while the program is inactive. The effect chain gets no
  // such condition.
  loadTexture_.setMayGoOn([] { return !state().isInactive; });
}

// Timers, chains and frame jobs hold callbacks into this object, so they must be stopped before it
// goes.
Main::~Main() { cancelPendingWork(); }

// ---------------------------------------------------------------- start-up

void Main::addStage() {
  tornDown_ = false;
  SharedState& shared = state();
  // True on a restart until showpage2() puts a page up; meanwhile delAll() must not overwrite the
  // saved page.
  returning_ = shared.everPlay;
  shared.nowPage = kTitle;
  shared.fashionPage = 1;
  // Made anew at every start, because cancelPendingWork() destroys them. The 0.5 s one waits
  // behind the cover, the 3 s one holds the logo and the loading picture.
  myTimer_ = std::make_unique<engine::Timer>(500, 1);
  myTimer3_ = std::make_unique<engine::Timer>(3000, 1);
  caption_.makeTimer();
  shared.allGuide = freshGuideProgress();
  const engine::Stage* onStage = stage();
  const double stageWidth = onStage ? onStage->stageWidth() : 768;
  // Without a stage the height comes from the layout: with shellRatioY2 at 50 it is 1024 + 100 =
  // 1124.
  const double stageHeight = onStage ? onStage->stageHeight() : 1024 + 2 * shared.shellRatioY2;
  shared.scale = stageWidth / 768;
  shared.ratioY = shared.shellRatioY;
  shared.ratioY2 = shared.shellRatioY2;
  shared.mDevice = SharedState::deviceMark(shared.ratioY2);
  bgLogoQuad_ = std::make_shared<engine::Quad>(stageWidth, stageHeight, 0x000000);
  bgLogoQuad_->setName("bglogoquad");
  addChild(bgLogoQuad_);
  removeLogo();
}

void Main::removeLogo() {
  SharedState& shared = state();
  if (!shared.statusFace) shared.conFacebook = std::make_shared<SocialShare>();
  shared.firstTime = true;
  registerHubEvents();
  MyShare::checks();
  // Premultiplied in place (transparent stays transparent), so the upload takes its pixels without a copy.
  engine::Bitmap blankStrip(1908, 230);
  blankStrip.premultiply();
  shared.textureBlankStrip = engine::Texture::fromBitmap(blankStrip);
  // While inactive the start ends here, with the events registered but no pictures loading.
  if (shared.isInactive) return;
  // The first page's pictures decode while the logo and the loading picture wait.
  expectPictures(hubPictures(), shared.everPlay ? resumedPage() : kTitle);
  loadTexture_.start();
}

void Main::expectPictures(std::vector<engine::PictureRequest> first, int page) {
  const auto onTheWay = picturesOnTheWayTo(page);
  first.insert(first.end(), onTheWay.begin(), onTheWay.end());
  engine::PicturesAhead& ahead = LoadChain::ahead();
  // Pictures expected for an earlier destination are given up first; the new list then follows the
  // order in which the chains will ask for them.
  ahead.drop();
  ahead.expect(first);
}

void Main::registerHubEvents() {
  const std::array<std::pair<const std::string*, std::function<void()>>, 7> handlers = {{
      {&hubevents::kLoadingComplete, [this] { afterChange(); }},
      {&hubevents::kFirstTitle, [this] { gototitle(); }},
      {&hubevents::kGotoOption, [this] { gooption(); }},
      {&hubevents::kBackFromOption, [this] { gotitle(); }},
      {&hubevents::kPlayAnimate, [this] { menuPulse(true); }},
      {&hubevents::kStopAnimate, [this] { menuPulse(false); }},
      {&hubevents::kShareEnd, [this] { shareEnded(); }},
  }};
  // A restart comes through here again. Without this removal each event would be handled once per
  // start.
  for (const auto& [type, id] : hubEventListeners_) removeEventListener(type, id);
  hubEventListeners_.clear();
  for (const auto& [type, handler] : handlers) {
    // The handler is copied into the listener, because the local array is gone when this method
    // returns.
    hubEventListeners_.emplace_back(*type, addEventListener(*type, [handler = handler](engine::Event&) { handler(); }));
  }
}

// Called by the chain with the step number, from 1 upwards. On a restart step 2 begins its load
// only when the cover's tween has finished, so the chain waits there.
void Main::loadAllTexture(int step) {
  SharedState& shared = state();
  switch (step) {
    case 1: return loadTexture(loadTexture_, kWaitCoverFile, shared.textureWaitBG);
    case 2:
      if (!shared.everPlay) return loadTitleAtlases();
      // A restart: the wait cover fades in before the title atlas loads.
      addWaitCover();
      coverTween_ = std::make_unique<engine::Tween>(0.5);
      // Both callbacks hold the cover itself, so they do not depend on what imgWaitBG_ points to
      // later.
      coverTween_->animate([cover = imgWaitBG_] { return cover->alpha(); },
                           [cover = imgWaitBG_](double alpha) { cover->setAlpha(alpha); }, 1);
      coverTween_->onComplete([this] { loadTitleAtlases(); });
      return coverTween_->start();
    case 3: return loadTexture(loadTexture_, kLogoFile, textureLogo_);
    case 4: return loadTexture(loadTexture_, kLoadingPictureFile, textureLoadTitle_);
    case 5: return loadAtlas(loadTexture_, atlasFile(kTravelAtlasFile), shared.textureTravelAsset);
    case 6: return loadAtlas(loadTexture_, atlasFile(kCameraAtlasFile), shared.textureCameraAsset);
    case 7:
    case 8:
    // Steps 7, 8 and 9 take files 0, 1 and 2.
    case 9: return loadTexture(loadTexture_, ExitDialog::kFiles[step - 7], exitDialog_.picture(step - 7));
    case 10:
      if (imgMaskMenu_) imgMaskMenu_->dispose();
      imgMaskMenu_ = std::make_shared<engine::Quad>(768, 1366, 0xFFFFFF);
      imgMaskMenu_->setAlpha(0);
      // This step loads nothing, so it has to tell the chain itself to go on.
      return loadTexture_.skip();
    case kLastHubStep: return afterChain();
    default: return;
  }
}

// The title atlas, then in the same step its darkened copy; a title atlas
// that did not load (one log line) gives an empty copy without a second try.
void Main::loadTitleAtlases() {
  loadTexture_.load(kTitleAtlasFile, [this](engine::Bitmap& bitmap) {
    SharedState& shared = state();
    shared.texturetitleAsset = LoadChain::atlas(bitmap, "titleAssetXML");
    if (bitmap.empty()) {
      shared.texturetitleAssetBlack = LoadChain::atlas(bitmap, "titleAssetXML");
      return;
    }
    loadTexture_.load(darkTitleAtlas(), [](engine::Bitmap& dark) {
      state().texturetitleAssetBlack = LoadChain::atlas(dark, "titleAssetXML");
    });
  });
}

// On a first start the logo fades in, stays 3 s and leads to delayfinish3(). On a restart the logo
// and the loading picture are dropped at once and delayfinish4() goes straight to the saved page.
void Main::afterChain() {
  SharedState& shared = state();
  exitDialog_.build();
  buildLogo();
  removeAndDispose(bgLogoQuad_);
  if (!shared.everPlay) {
    frames_.fade("logo", imgLogo_, kFadeStep, [this] { FrameSteps::after(*myTimer3_, [this] { delayfinish3(); }); });
    return;
  }
  shared.firstTime = false;
  removeAndDispose(imgLogo_);
  release(textureLogo_);
  release(textureLoadTitle_);
  delayfinish4();
}

void Main::buildLogo() {
  auto logo = imageAt("imgLogo", textureLogo_, 0, 0, 0);
  // Centred on the 768 wide layout. With ratioY2 at 50 the height is 1124, so a logo 200 high gets
  // y = 562 - 100 = 462.
  logo->setPosition(384 - logo->width() / 2, (1024 + 2 * state().ratioY2) / 2 - logo->height() / 2);
  imgLogo_ = logo;
  addChild(imgLogo_);
}

void Main::delayfinish3() {
  myTimer3_->stop();
  // This only starts the fade; the counting below runs at once, while the logo is still visible.
  frames_.fade("logo", imgLogo_, -kFadeStep, [this] { showLoadingPicture(); });
  // A trip to the background before the first title makes the return a cold
  // start again, logo and all; the start it interrupted has counted already.
  if (startCounted_) return;
  startCounted_ = true;
  SharedState& shared = state();
  // Counting from 0, four starts raise the number to 4; the fifth makes the request and sets it
  // back to 0.
  if (shared.numPlayHaven == 4) {
    requestPlacement("game_launch");
    shared.numPlayHaven = 0;
  } else {
    ++shared.numPlayHaven;
  }
  // Stored when counted: the return from a trip to the background reloads the stored game.
  MyShare::saveGame();
}

void Main::showLoadingPicture() {
  removeAndDispose(imgLogo_);
  imgLoadTitle_ = imageAt("imgLoadTitle", textureLoadTitle_, 0, state().ratioY, 0);
  addChild(imgLoadTitle_);
  // Uses the same timer as the logo did, which is free again because delayfinish3() stopped it.
  frames_.fade("loadingPicture", imgLoadTitle_, kFadeStep,
               [this] { FrameSteps::after(*myTimer3_, [this] { delayfinish4(); }); });
}

void Main::delayfinish4() {
  myTimer3_->stop();
  SharedState& shared = state();
  // The title is built beneath the loading picture, which gototitle() later fades out. No wait
  // cover takes part in a first start.
  if (!shared.everPlay) return showpage2(kTitle);
  shared.goPage = resumedPage();
  // delAll() stores "no character" as 0, and here 0 becomes an empty value again.
  shared.selChar = shared.playChar == 0 ? std::nullopt : std::optional<int>(shared.playChar);
  buildPage(shared.goPage);
}

// The exit dialog stays on top of whatever went on the hub since it was shown.
engine::DisplayObject* Main::hitTest(double lx, double ly) {
  exitDialog_.keepOnTop();
  return Face::hitTest(lx, ly);
}

void Main::render(engine::Painter& painter, const engine::RenderState& renderState) {
  exitDialog_.keepOnTop();
  Face::render(painter, renderState);
}

// ------------------------------------------------------------- page change

void Main::startPageChange(int page) {
  // A touch during the change must not choose a character; coverGone() arms the choice again on
  // the title.
  choice_.disarm();
  state().goPage = page;
  // The page's pictures decode while the cover fades in and waits.
  expectPictures({}, page);
  addWaitCover();
  loadPageIn();
}

// Puts the cover up still transparent and starts the decoding, but not the fade.
// changeUnderCover() for the same page has to follow, or the hub stays as it is under the cover.
void Main::coverFor(int page) {
  addWaitCover();
  expectPictures({}, page);
}

// Needs a cover already on the hub, from coverFor(), since loadPageIn() fades that one in.
void Main::changeUnderCover(int page) {
  state().goPage = page;
  loadPageIn();
}

void Main::addWaitCover() {
  // A cover left from before goes first, so that there is only one, and the new one starts at
  // alpha 0.
  removeAndDispose(imgWaitBG_);
  imgWaitBG_ = imageAt("imgWaitBG", state().textureWaitBG, 0, state().ratioY, 0);
  addChild(imgWaitBG_);
}

void Main::loadPageIn() {
  // The old page stays until the cover is opaque and the 0.5 s wait is over, so the player does
  // not see it being taken down.
  frames_.fade("loadPageIn", imgWaitBG_, kFadeStep,
               [this] { FrameSteps::after(*myTimer_, [this] { delayfinish1(); }); });
}

void Main::delayfinish1() {
  myTimer_->stop();
  changepage(state().goPage);
}

// The order matters: the old page goes before the effect atlases it may be drawing with, and new
// atlases are loaded only afterwards, into the same SharedState members.
void Main::changepage(int target) {
  state().washFin = false;
  takeDownPage();
  freeEffectAtlases();
  menu_->removePageMarks();
  buildPage(target);
}

// A station reaches showpage() through the effect chain, any other page directly. The target of a
// station must also be in goPage, because initEffect() reads it from there.
void Main::buildPage(int target) {
  if (isStation(target)) {
    effectChain_.start();
  } else {
    showpage(target);
  }
}

void Main::initEffect(int step) {
  const auto files = effectFiles(state().goPage);
  // Steps count from 1. The nail page has two files, so step 1 loads the star, step 2 the smoke,
  // and step 3 goes on to the page.
  if (step > static_cast<int>(files.size())) return showpage(state().goPage);
  const EffectFile& file = files[step - 1];
  loadAtlas(effectChain_, atlasFile(file.path), state().*file.atlas);
}

void Main::showpage(int page) {
  auto* engine = engine::Engine::current();
  if (!engine) return showpage2(page);
  // The id is kept so that cancelPendingWork() can call this off, and set to 0 once the call runs,
  // so that a finished call is not cancelled. Without an engine there is no clock, and the page is
  // built at once.
  showpageCall_ = engine->clock().delayedCall(0.5, [this, page] {
    showpageCall_ = 0;
    showpage2(page);
  });
}

void Main::showpage2(int page) {
  SharedState& shared = state();
  shared.nowPage = page;
  // From here nowPage is the page really reached, so a teardown may save it again.
  returning_ = false;
  page_ = PageFactory::make(page);
  if (!page_) return;
  page_->setY(shared.ratioY2);
  // Index 0 puts the page beneath everything else on the hub, including the cover that hides its
  // arrival.
  addChildAt(page_, 0);
  if (hasMenu(page)) showMenu();
}

void Main::afterChange() {
  LoadChain::ahead().drop();
  // Without a cover there is no page change to finish. The first title arrives by its own event
  // and gototitle().
  if (!imgWaitBG_) return;
  caption_.removeCaption();
  if (state().goPage != kTravel) music().playBG("bgmusic");
  const bool captioned = hasCaption(state().goPage);
  frames_.everyFrame(
      "loadPageOut",
      [this, captioned] {
        // Looked up in every frame. The menu button shows through the fading cover but takes no
        // touches until coverGone().
        if (auto button = getChildByName("btnmenu1"); button && captioned) {
          button->setVisible(true);
          button->setTouchable(false);
        }
        imgWaitBG_->setAlpha(imgWaitBG_->alpha() - kFadeStep);
        return imgWaitBG_->alpha() <= 0;
      },
      [this] { coverGone(); });
}

// Runs when the cover has become fully transparent. Only now do the caption, the menu button's
// touches and the title's choice start, so none of them works during the change.
void Main::coverGone() {
  const int page = state().goPage;
  if (hasCaption(page)) caption_.createLabel(page);
  removeAndDispose(imgWaitBG_);
  if (auto button = getChildByName("btnmenu1"); button && hasCaption(page)) button->setTouchable(true);
  if (page == kTitle) choice_.arm();
}

// --------------------------------------------------- title and options

void Main::gototitle() {
  music().playBG("bgmusic");
  // From now on addStage() counts as a restart: no logo, and back to the saved page.
  state().everPlay = true;
  LoadChain::ahead().drop();
  auto done = [this] {
    release(textureLogo_);
    release(textureLoadTitle_);
    removeAndDispose(imgLoadTitle_);
    choice_.arm();
  };
  // With no loading picture on the hub there is nothing to fade, so the clean-up and the arming
  // happen at once.
  if (!imgLoadTitle_) return done();
  frames_.fade("loadingPicture", imgLoadTitle_, -kFadeStep, done);
}

void Main::gooption() {
  startPageChange(kOption);
}

void Main::gotitle() { startPageChange(kTitle); }

// ---------------------------------------------------------------- teardown

void Main::delAll() {
  // Makes a second call harmless; otherwise it would save and release again what the first has
  // dealt with.
  if (tornDown_) return;
  // First of all, so that no timer or load callback runs into parts that are being taken down.
  cancelPendingWork();
  music().stop();
  SharedState& shared = state();
  // A restart that has not reached its page yet keeps the page it is going back to.
  if (!returning_) {
    shared.playPage = shared.nowPage;
    // An empty choice is stored as 0, which delayfinish4() turns back into "none".
    shared.playChar = shared.selChar.value_or(0);
  }
  // Before the hub's other parts go, because taking down a page with a menu still calls on the
  // menu.
  takeDownPage();
  tearDownHubParts();
  purge(*this);
  for (auto* object : {&bgLogoQuad_, &imgLogo_, &imgLoadTitle_, &imgWaitBG_}) removeAndDispose(*object);
  caption_.removeCaption();
  exitDialog_.dispose();
  if (imgMaskMenu_) imgMaskMenu_->dispose();
  imgMaskMenu_.reset();
  // Last, after the images that show these textures have been disposed.
  freeSharedTextures();
  tornDown_ = true;
}

void Main::reStart() {
  // If delAll() has already run, for example before a trip to the background, it is not repeated.
  // addStage() clears the mark again.
  if (!tornDown_) {
    delAll();
    dispose();
  }
  music().stop();
  addStage();
}

// Called by the destructor as well as by delAll(), so it must cope with nothing being under way.
// It destroys the timers, and no wait may be started until addStage() has made new ones.
void Main::cancelPendingWork() {
  myTimer_.reset();
  myTimer3_.reset();
  caption_.cancel();
  loadTexture_.cancel();
  effectChain_.cancel();
  LoadChain::ahead().drop();
  coverTween_.reset();
  // The delayed call belongs to the engine's clock, so it can be cancelled only while there is an
  // engine. An id of 0 means none is pending.
  if (auto* engine = engine::Engine::current(); engine && showpageCall_ != 0) engine->clock().cancel(showpageCall_);
  showpageCall_ = 0;
  choice_.cancel();
  frames_.stopAll();
}

void Main::takeDownPage() {
  if (!page_) return;
  // page_ is empty from here on, while the local pointer keeps the page alive until its number has
  // been read for the menu.
  const FacePtr page = std::move(page_);
  page->removeAsset();
  removeChild(page);
  page->dispose();
  if (hasMenu(page->pageNumber())) removeMenu();
}

void Main::freeEffectAtlases() {
  SharedState& shared = state();
  // All four are released whichever station loaded them, so the caller need not know which page
  // came before.
  for (auto* atlas : {&shared.textureStar, &shared.textureStar2, &shared.textureStar3, &shared.textureSmoke}) {
    release(*atlas);
  }
}

void Main::freeSharedTextures() {
  SharedState& shared = state();
  // These atlases last through page changes and are released only in the teardown.
  for (auto* atlas : {&shared.texturetitleAsset, &shared.texturetitleAssetBlack, &shared.textureTravelAsset,
                      &shared.textureCameraAsset}) {
    release(*atlas);
  }
  freeEffectAtlases();
  for (auto* texture : {&shared.textureWaitBG, &shared.textureBlankStrip, &textureLogo_, &textureLoadTitle_}) {
    release(*texture);
  }
  exitDialog_.freePictures();
}

// ------------------------------------------------------------- hook points

void Main::showMenu() { menu_->showMenu(); }

void Main::removeMenu() { menu_->removeMenu(); }

void Main::menuPulse(bool run) { menu_->pulse(run); }

// The pop-up ignores this unless it is waiting for a post.
void Main::shareEnded() { menu_->camera().popup().shareEnded(); }

void Main::tearDownHubParts() {
  menu_->tearDown();
  // Only the post is dropped; the wrapper itself stays in the shared state, where removeLogo()
  // decides whether to replace it.
  if (const auto& facebook = state().conFacebook) facebook->dropPost();
}

}  // namespace game
