#include "game/hub/Main.h"

#include <array>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/display/Stage.h"
#include "game/core/Asset.h"
#include "game/core/Music.h"
#include "game/core/MyShare.h"
#include "game/core/PageFactory.h"
#include "game/core/SharedState.h"
#include "game/pages/look/LookLoads.h"
#include "game/services/SocialShare.h"
#include "game/shell/TivanaSalonProject.h"

namespace game {
namespace {

constexpr double kFadeStep = 0.05;
constexpr double kCaptionStep = 5;
constexpr double kCaptionTop = -100;
constexpr int kLastHubStep = 11;

bool hasMenu(int page) { return page >= kHair && page <= kTravel; }
// Pages that get the caption and the menu button after the cover.
bool hasCaption(int page) { return page != kTitle && page != kOption; }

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

struct Caption {
  const char* thai;
  const char* english;
};
// Pages 2 to 6.
constexpr std::array<Caption, 5> kCaptions = {{{"ตัดแต่งทรงผม", "Hairdressing"},
                                               {"ย้อมสีผม", "Hair dye"},
                                               {"แต่งหน้า", "Make Up"},
                                               {"ทำเล็บ", "Manicure"},
                                               {"ท่องเที่ยว", "Travel"}}};

// Name plates of the title's character choice: big (scale 1.08) and small, before plusbar.
struct PlatePlace {
  engine::Point big, small;
};
constexpr std::array<PlatePlace, 2> kPlates = {{{{67.75, 776.95}, {78.25, 779.55}},
                                                {{498.85, 793.35}, {505.55, 795.3}}}};

// The hub's own pictures, in its chain's order (the title atlas comes second).
const char* const kWaitCoverFile = "assetMain/loading2.png";
const char* const kTitleAtlasFile = "assetMain/titleAsset.png";
const char* const kLogoFile = "assetMain/newlogo.png";
const char* const kLoadingPictureFile = "assetMain/loading.png";
const char* const kTravelAtlasFile = "assetTravel/travelAsset.png";
const char* const kCameraAtlasFile = "assetMain/cameraAsset.png";
const std::array<const char*, 3> kExitFiles = {"exitapp/exitbg_2.png", "exitapp/exitexit_2.png",
                                               "exitapp/exitresume_2.png"};

// The title atlas darkened (the menu's pressed buttons and marks), tinted on a picture worker.
engine::PictureRequest darkTitleAtlas() { return {kTitleAtlasFile, Face::ctrans(8)}; }

std::vector<engine::PictureRequest> hubPictures() {
  std::vector<engine::PictureRequest> pictures{kWaitCoverFile,      kTitleAtlasFile,  darkTitleAtlas(), kLogoFile,
                                               kLoadingPictureFile, kTravelAtlasFile, kCameraAtlasFile};
  pictures.insert(pictures.end(), kExitFiles.begin(), kExitFiles.end());
  return pictures;
}

// What the chains load on the way to `page`: the effect atlases of a
// station, then the page's own pictures.
std::vector<engine::PictureRequest> picturesOnTheWayTo(int page) {
  std::vector<engine::PictureRequest> pictures;
  if (isStation(page)) {
    for (const EffectFile& file : effectFiles(page)) pictures.push_back(file.path);
  }
  const auto own = PageFactory::picturesOf(page);
  pictures.insert(pictures.end(), own.begin(), own.end());
  return pictures;
}

// The page a restart goes back to.
int resumedPage() {
  const int played = state().playPage;
  return played >= kTitle && played <= kOption ? played : kTitle;
}

// A hub picture and the built-in description its name pairs with.
look::LookFile atlasFile(const std::string& path) { return {path, LoadChain::descriptionName(path)}; }

engine::ImagePtr imageAt(const std::string& name, const engine::TexturePtr& texture, double x, double y,
                         double alpha = 1) {
  auto image = std::make_shared<engine::Image>(texture);
  image->setName(name);
  image->setPosition(x, y);
  image->setAlpha(alpha);
  return image;
}

}  // namespace

Main::Main()
    : loadTexture_([this](int step) { loadAllTexture(step); }),
      effectChain_([this](int step) { initEffect(step); }) {
  setName("hub");
  loadTexture_.setMayGoOn([] { return !state().isInactive; });
}

Main::~Main() { cancelPendingWork(); }

// ---------------------------------------------------------------- start-up

void Main::addStage() {
  tornDown_ = false;
  SharedState& shared = state();
  returning_ = shared.everPlay;
  shared.nowPage = kTitle;
  shared.fashionPage = 1;
  myTimer_ = std::make_unique<engine::Timer>(500, 1);
  myTimer3_ = std::make_unique<engine::Timer>(3000, 1);
  timerLabel_ = std::make_unique<engine::Timer>(2500, 1);
  shared.allGuide = freshGuideProgress();
  const engine::Stage* onStage = stage();
  const double stageWidth = onStage ? onStage->stageWidth() : 768;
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
  shared.textureBlankStrip = engine::Texture::fromBitmap(engine::Bitmap(1908, 230));
  if (shared.isInactive) return;
  // The first page's pictures decode while the logo and the loading picture wait.
  expectPictures(hubPictures(), shared.everPlay ? resumedPage() : kTitle);
  loadTexture_.start();
}

void Main::expectPictures(std::vector<engine::PictureRequest> first, int page) {
  const auto onTheWay = picturesOnTheWayTo(page);
  first.insert(first.end(), onTheWay.begin(), onTheWay.end());
  engine::PicturesAhead& ahead = LoadChain::ahead();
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
  for (const auto& [type, id] : hubEventListeners_) removeEventListener(type, id);
  hubEventListeners_.clear();
  for (const auto& [type, handler] : handlers) {
    hubEventListeners_.emplace_back(*type, addEventListener(*type, [handler = handler](engine::Event&) { handler(); }));
  }
}

void Main::loadAllTexture(int step) {
  SharedState& shared = state();
  switch (step) {
    case 1: return loadTexture(loadTexture_, kWaitCoverFile, shared.textureWaitBG);
    case 2:
      if (!shared.everPlay) return loadTitleAtlases();
      // A restart: the wait cover fades in before the title atlas loads.
      addWaitCover();
      coverTween_ = std::make_unique<engine::Tween>(0.5);
      coverTween_->animate([cover = imgWaitBG_] { return cover->alpha(); },
                           [cover = imgWaitBG_](double alpha) { cover->setAlpha(alpha); }, 1);
      coverTween_->onComplete([this] { loadTitleAtlases(); });
      return coverTween_->start();
    case 3: return loadTexture(loadTexture_, kLogoFile, textureLogo_);
    case 4: return loadTexture(loadTexture_, kLoadingPictureFile, textureLoadTitle_);
    case 5: return loadAtlas(loadTexture_, atlasFile(kTravelAtlasFile), shared.textureTravelAsset);
    case 6: return loadAtlas(loadTexture_, atlasFile(kCameraAtlasFile), shared.textureCameraAsset);
    case 7: return loadTexture(loadTexture_, kExitFiles[0], exitBgTexture_);
    case 8: return loadTexture(loadTexture_, kExitFiles[1], exitExitTexture_);
    case 9: return loadTexture(loadTexture_, kExitFiles[2], exitResumeTexture_);
    case 10:
      if (imgMaskMenu_) imgMaskMenu_->dispose();
      imgMaskMenu_ = std::make_shared<engine::Quad>(768, 1366, 0xFFFFFF);
      imgMaskMenu_->setAlpha(0);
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

void Main::afterChain() {
  SharedState& shared = state();
  buildExitDialog();
  buildLogo();
  removeAndDispose(bgLogoQuad_);
  if (!shared.everPlay) {
    fade("logo", imgLogo_, kFadeStep, [this] { after(myTimer3_, [this] { delayfinish3(); }); });
    return;
  }
  shared.firstTime = false;
  removeAndDispose(imgLogo_);
  release(textureLogo_);
  release(textureLoadTitle_);
  delayfinish4();
}

void Main::buildExitDialog() {
  const double ratioY2 = state().ratioY2;
  auto cover = std::make_shared<engine::Quad>(768, 1366, 0x000000);
  cover->setAlpha(0.7);
  cover->setName("exitCover");
  auto resume = imageAt("resume", exitResumeTexture_, 158.65, 544.4 + ratioY2);
  auto exit = imageAt("exit", exitExitTexture_, 396.85, 544.4 + ratioY2);
  for (const auto& button : {resume, exit}) {
    button->addEventListener(engine::events::kTouch, [this](engine::Event& event) { onBTN(event); });
  }
  exitDialog_ = {cover, imageAt("exitBg", exitBgTexture_, 101.85, 312.4 + ratioY2), resume, exit};
}

void Main::buildLogo() {
  auto logo = imageAt("imgLogo", textureLogo_, 0, 0, 0);
  logo->setPosition(384 - logo->width() / 2, (1024 + 2 * state().ratioY2) / 2 - logo->height() / 2);
  imgLogo_ = logo;
  addChild(imgLogo_);
}

void Main::delayfinish3() {
  myTimer3_->stop();
  fade("logo", imgLogo_, -kFadeStep, [this] { showLoadingPicture(); });
  // A trip to the background before the first title makes the return a cold
  // start again, logo and all; the start it interrupted has counted already.
  if (startCounted_) return;
  startCounted_ = true;
  SharedState& shared = state();
  if (shared.numPlayHaven == 4) {
    TivanaSalonProject::createPlayHaven(TivanaSalonProject::placementFor("game_launch"));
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
  fade("loadingPicture", imgLoadTitle_, kFadeStep, [this] { after(myTimer3_, [this] { delayfinish4(); }); });
}

void Main::delayfinish4() {
  myTimer3_->stop();
  SharedState& shared = state();
  if (!shared.everPlay) return showpage2(kTitle);
  shared.goPage = resumedPage();
  shared.selChar = shared.playChar == 0 ? std::nullopt : std::optional<int>(shared.playChar);
  buildPage(shared.goPage);
}

// ------------------------------------------------------------- exit dialog

void Main::addRemoveExit(bool show) {
  if (exitDialog_.empty() || show == exitShowing_) return;
  exitShowing_ = show;
  for (const auto& part : exitDialog_) {
    if (show) {
      addChild(part);
    } else {
      removeChild(part);
    }
  }
}

void Main::onBTN(engine::Event& event) {
  const auto& touch = static_cast<engine::TouchEvent&>(event);
  const auto* target = dynamic_cast<engine::DisplayObject*>(event.currentTarget());
  if (!target || !touch.touchOn(target, engine::TouchPhase::Began)) return;
  if (target->name() == "resume") {
    addRemoveExit(false);
  } else if (exitApp_) {
    exitApp_();
  }
}

void Main::keepExitDialogOnTop() {
  if (!exitShowing_) return;
  const int first = numChildren() - static_cast<int>(exitDialog_.size());
  for (size_t i = 0; i < exitDialog_.size(); ++i) {
    if (getChildAt(first + static_cast<int>(i)) != exitDialog_[i]) {
      for (const auto& part : exitDialog_) setChildIndex(part.get(), numChildren() - 1);
      return;
    }
  }
}

engine::DisplayObject* Main::hitTest(double lx, double ly) {
  keepExitDialogOnTop();
  return Face::hitTest(lx, ly);
}

void Main::render(engine::Painter& painter, const engine::RenderState& renderState) {
  keepExitDialogOnTop();
  Face::render(painter, renderState);
}

// ------------------------------------------------------------- page change

void Main::startPageChange(int page) {
  disarmCharacterChoice();
  state().goPage = page;
  // The page's pictures decode while the cover fades in and waits.
  expectPictures({}, page);
  addWaitCover();
  loadPageIn();
}

void Main::addWaitCover() {
  removeAndDispose(imgWaitBG_);
  imgWaitBG_ = imageAt("imgWaitBG", state().textureWaitBG, 0, state().ratioY, 0);
  addChild(imgWaitBG_);
}

void Main::loadPageIn() {
  fade("loadPageIn", imgWaitBG_, kFadeStep, [this] { after(myTimer_, [this] { delayfinish1(); }); });
}

void Main::delayfinish1() {
  myTimer_->stop();
  changepage(state().goPage);
}

void Main::changepage(int target) {
  state().washFin = false;
  takeDownPage();
  freeEffectAtlases();
  menu_->removePageMarks();
  buildPage(target);
}

void Main::buildPage(int target) {
  if (isStation(target)) {
    effectChain_.start();
  } else {
    showpage(target);
  }
}

void Main::initEffect(int step) {
  const auto files = effectFiles(state().goPage);
  if (step > static_cast<int>(files.size())) return showpage(state().goPage);
  const EffectFile& file = files[step - 1];
  loadAtlas(effectChain_, atlasFile(file.path), state().*file.atlas);
}

void Main::showpage(int page) {
  auto* engine = engine::Engine::current();
  if (!engine) return showpage2(page);
  showpageCall_ = engine->clock().delayedCall(0.5, [this, page] {
    showpageCall_ = 0;
    showpage2(page);
  });
}

void Main::showpage2(int page) {
  SharedState& shared = state();
  shared.nowPage = page;
  returning_ = false;
  page_ = PageFactory::make(page);
  if (!page_) return;
  page_->setY(shared.ratioY2);
  addChildAt(page_, 0);
  if (hasMenu(page)) showMenu();
}

void Main::afterChange() {
  LoadChain::ahead().drop();
  if (!imgWaitBG_) return;
  removeCaption();
  if (state().goPage != kTravel) music().playBG("bgmusic");
  const bool captioned = hasCaption(state().goPage);
  everyFrame(
      "loadPageOut",
      [this, captioned] {
        if (auto button = getChildByName("btnmenu1"); button && captioned) {
          button->setVisible(true);
          button->setTouchable(false);
        }
        imgWaitBG_->setAlpha(imgWaitBG_->alpha() - kFadeStep);
        return imgWaitBG_->alpha() <= 0;
      },
      [this] { coverGone(); });
}

void Main::coverGone() {
  const int page = state().goPage;
  if (hasCaption(page)) createLabel(page);
  removeAndDispose(imgWaitBG_);
  if (auto button = getChildByName("btnmenu1"); button && hasCaption(page)) button->setTouchable(true);
  if (page == kTitle) armCharacterChoice();
}

// ----------------------------------------------------------------- caption

void Main::createLabel(int page) {
  if (page < kHair || page > kTravel) return;
  auto caption = std::make_shared<engine::Container>();
  caption->setPosition(208, kCaptionTop);
  caption->setTouchable(false);
  if (const auto& atlas = state().texturetitleAsset; atlas && atlas->getTexture("label")) {
    caption->addChild(std::make_shared<engine::Image>(atlas->getTexture("label")));
  }
  const bool thai = state().mainlng == "th";
  const Caption& text = kCaptions[page - kHair];
  engine::TextFormat format;
  format.font = Asset::kBoldFontName;
  format.size = 60;
  format.bold = true;
  format.rgb = 0xE5588E;
  format.vAlign = engine::VAlign::Center;
  auto field = std::make_shared<engine::TextField>(302, 83, thai ? text.thai : text.english, format);
  field->setGlow(engine::GlowFilter{0xFFF6D9, 3, 3});
  field->setPosition(25, thai ? 2 : -3);
  field->setName("txtLabel");
  caption->addChild(field);
  caption->setName("sprLabel");
  // Directly below the menu's veil, so the menu and whatever lies above it cover the caption.
  const auto button = getChildByName("btnmenu1");
  addChildAt(caption, button ? getChildIndex(button.get()) - 1 : numChildren());
  sprLabel_ = caption;
  everyFrame(
      "labeldown",
      [caption] {
        caption->setY(caption->y() + kCaptionStep);
        return caption->y() >= 0;
      },
      [this] { after(timerLabel_, [this] { godown(); }); });
}

void Main::godown() {
  auto caption = sprLabel_;
  everyFrame(
      "labelup",
      [caption] {
        caption->setY(caption->y() - kCaptionStep);
        return caption->y() <= kCaptionTop;
      },
      [this] { removeCaption(); });
}

void Main::removeCaption() {
  if (timerLabel_) timerLabel_->stop();
  stopFrame("labeldown");
  stopFrame("labelup");
  removeAndDispose(sprLabel_);
}

// ------------------------------------------------ title and character choice

void Main::gototitle() {
  music().playBG("bgmusic");
  state().everPlay = true;
  LoadChain::ahead().drop();
  auto done = [this] {
    release(textureLogo_);
    release(textureLoadTitle_);
    removeAndDispose(imgLoadTitle_);
    armCharacterChoice();
  };
  if (!imgLoadTitle_) return done();
  fade("loadingPicture", imgLoadTitle_, -kFadeStep, done);
}

void Main::gooption() {
  startPageChange(kOption);
}

void Main::gotitle() { startPageChange(kTitle); }

void Main::armCharacterChoice() {
  disarmCharacterChoice();
  touchSelect_ = addEventListener(engine::events::kTouch, [this](engine::Event& event) { touchSelect(event); });
}

void Main::disarmCharacterChoice() {
  if (touchSelect_ == 0) return;
  removeEventListener(engine::events::kTouch, touchSelect_);
  touchSelect_ = 0;
}

bool Main::inChoiceBand(double y) const {
  const double ratioY2 = state().ratioY2;
  return y >= 210 + ratioY2 && y <= 860 + ratioY2 + state().titlePlusbar();
}

void Main::touchSelect(engine::Event& event) {
  const engine::Touch& touch = static_cast<engine::TouchEvent&>(event).touch();
  // Only touches on the title count: not the exit dialog's, nor a cover's.
  if (exitShowing_ || !page_ || !touch.target || !touch.target->isDescendantOf(page_.get())) return;
  const bool inside = inChoiceBand(touch.globalY);
  const int half = touch.globalX <= 384 ? 1 : 2;
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      hitbtn_ = inside;
      if (!inside) return;
      SoundLoad::play("press");
      fontbtn(half, true);
      return;
    case engine::TouchPhase::Moved:
      fontbtn(half, inside);
      fontbtn(3 - half, false);
      return;
    case engine::TouchPhase::Ended:
      fontbtn(1, false);
      fontbtn(2, false);
      if (!hitbtn_ || !inside) return;
      disarmCharacterChoice();
      addWaitCover();
      state().selChar = half;
      // Her hair page's pictures decode while her name is called and the cover fades in.
      expectPictures({}, kHair);
      voice_ = SoundLoad::play(half == 1 ? "tivana" : "zuli", [this] { soundEnd(); });
      return;
  }
}

void Main::fontbtn(int character, bool big) {
  const auto plate = page_ ? page_->member(character == 1 ? "imgFontTivana" : "imgFontZuli") : nullptr;
  if (!plate) return;
  const PlatePlace& place = kPlates[character - 1];
  const engine::Point at = big ? place.big : place.small;
  plate->setScale(big ? 1.08 : 1);
  plate->setPosition(at.x, at.y + state().titlePlusbar());
}

void Main::soundEnd() {
  voice_->dispose();
  voice_.reset();
  state().goPage = kHair;
  loadPageIn();
}

// ---------------------------------------------------------------- teardown

void Main::delAll() {
  if (tornDown_) return;
  cancelPendingWork();
  music().stop();
  SharedState& shared = state();
  // A restart that has not reached its page yet keeps the page it is going back to.
  if (!returning_) {
    shared.playPage = shared.nowPage;
    shared.playChar = shared.selChar.value_or(0);
  }
  takeDownPage();
  tearDownHubParts();
  purge(*this);
  for (auto* object : {&bgLogoQuad_, &imgLogo_, &imgLoadTitle_, &imgWaitBG_, &sprLabel_}) removeAndDispose(*object);
  for (auto& part : exitDialog_) part->dispose();
  exitDialog_.clear();
  exitShowing_ = false;
  if (imgMaskMenu_) imgMaskMenu_->dispose();
  imgMaskMenu_.reset();
  freeSharedTextures();
  tornDown_ = true;
}

void Main::reStart() {
  if (!tornDown_) {
    delAll();
    dispose();
  }
  music().stop();
  addStage();
}

void Main::cancelPendingWork() {
  myTimer_.reset();
  myTimer3_.reset();
  timerLabel_.reset();
  loadTexture_.cancel();
  effectChain_.cancel();
  LoadChain::ahead().drop();
  coverTween_.reset();
  if (auto* engine = engine::Engine::current(); engine && showpageCall_ != 0) engine->clock().cancel(showpageCall_);
  showpageCall_ = 0;
  if (voice_) {
    voice_->stop();
    voice_->dispose();
    voice_.reset();
  }
  while (!frameHandlers_.empty()) stopFrame(frameHandlers_.begin()->first);
  disarmCharacterChoice();
}

void Main::takeDownPage() {
  if (!page_) return;
  const FacePtr page = std::move(page_);
  page->removeAsset();
  removeChild(page);
  page->dispose();
  if (hasMenu(page->pageNumber())) removeMenu();
}

void Main::freeEffectAtlases() {
  SharedState& shared = state();
  for (auto* atlas : {&shared.textureStar, &shared.textureStar2, &shared.textureStar3, &shared.textureSmoke}) {
    release(*atlas);
  }
}

void Main::freeSharedTextures() {
  SharedState& shared = state();
  for (auto* atlas : {&shared.texturetitleAsset, &shared.texturetitleAssetBlack, &shared.textureTravelAsset,
                      &shared.textureCameraAsset}) {
    release(*atlas);
  }
  freeEffectAtlases();
  for (auto* texture : {&shared.textureWaitBG, &shared.textureBlankStrip, &textureLogo_, &textureLoadTitle_,
                        &exitBgTexture_, &exitExitTexture_, &exitResumeTexture_}) {
    release(*texture);
  }
}

// ------------------------------------------------------------- hook points

void Main::showMenu() { menu_->showMenu(); }

void Main::removeMenu() { menu_->removeMenu(); }

void Main::menuPulse(bool run) { menu_->pulse(run); }

void Main::shareEnded() { menu_->camera().popup().shareEnded(); }

void Main::tearDownHubParts() {
  menu_->tearDown();
  if (const auto& facebook = state().conFacebook) facebook->dropPost();
}

// ----------------------------------------------------------- frame helpers

void Main::everyFrame(const std::string& key, std::function<bool()> step, std::function<void()> done) {
  stopFrame(key);
  frameHandlers_[key] = addEventListener(engine::events::kEnterFrame, [this, key, step, done](engine::Event&) {
    if (!step()) return;
    stopFrame(key);
    if (done) done();
  });
}

void Main::stopFrame(const std::string& key) {
  const auto found = frameHandlers_.find(key);
  if (found == frameHandlers_.end()) return;
  removeEventListener(engine::events::kEnterFrame, found->second);
  frameHandlers_.erase(found);
}

void Main::fade(const std::string& key, const engine::DisplayObjectPtr& object, double delta,
                std::function<void()> done) {
  everyFrame(
      key,
      [object, delta] {
        object->setAlpha(object->alpha() + delta);
        return delta > 0 ? object->alpha() >= 1 : object->alpha() <= 0;
      },
      std::move(done));
}

void Main::after(std::unique_ptr<engine::Timer>& timer, std::function<void()> done) {
  timer->reset();
  timer->onComplete(std::move(done));
  timer->start();
}

}  // namespace game
