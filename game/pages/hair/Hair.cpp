/*
 * Builds the hair page through chains of numbered loading steps, then passes control between a
 * wash stage and a cut stage that work on this page's pictures, sounds and markers. createAsset()
 * starts the first chain; its last step, build(), starts the stored hair's chain, whose end runs
 * afterHair(). There the state's washFin flag picks the wash or goes straight to cutProcess(), and
 * the third chain ends in prepareCut(). Button events come in through onTrigger(), which sends
 * them on by name prefix. removeAsset() takes the page down and saves the game.
 */
#include "game/pages/hair/Hair.h"

#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/pages/hair/CutStage.h"
#include "game/pages/hair/WashGuide.h"
#include "game/pages/hair/WashStage.h"
#include "game/pages/look/LookFrames.h"
#include "game/pages/look/LookLoads.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/look/PageParts.h"

namespace game {
namespace {

constexpr GuideFlag kWashGuide{0, 0}, kCutGuide{1, 0};
constexpr double kToolPitch = 174.85, kFirstToolX = 50.75, kToolY = 909;
constexpr double kCutPitch = 128, kBookToolY = 880;
constexpr double kWetClipFps = 25, kWetClipScale = 1.25, kWetAtlasScale = 0.8;
constexpr double kMarkerFps = 3, kMarkerRotation = 0.2;
constexpr double kShowerFps = 30;
constexpr double kCoverFadeSeconds = 0.5, kCoverOutSeconds = 1;

const look::LookFile kToolAtlas{"assetHair/hairToolAni1.png", "hairToolAni1XML"};
const look::LookFile kHairAtlas{"assetHair/hairAsset.png", "hairAssetXML"};
const look::LookFile kArrowGuide{"guide/allarrow.png", "guideArrowXML"};
const look::LookFile kSmallGuide{"guide/smallcut.png", "guideSmallXML"};
// The cut stage's four files, loaded one after the other at the hand-over.
const std::array<look::LookFile, 4> kCutFiles{{{"assetHair/hairFashion.png", "hairFashionXML"},
                                               {"assetHair/bigHair1.png", "bigHair1XML"},
                                               {"assetHair/bigHair2.png", "bigHair2XML"},
                                               {"assetHair/hairToolAni2.png", "hairToolAni2XML"}}};

// The seven named styles drawn short.
bool isShortStyle(const std::string& style) {
  for (const char* code : {"02", "03", "05", "09", "12", "14", "24"}) {
    if (style == code) return true;
  }
  return false;
}

std::string backdropFile() { return "assetHair/hairBG" + state().eventName + ".png"; }

std::unique_ptr<engine::Timer> oneShot(double ms) { return std::make_unique<engine::Timer>(ms, 1); }

// Resets before starting, so a timer still counting from an earlier call begins its full delay
// again, with the new handler in place of the old.
void restart(engine::Timer& timer, std::function<void()> handler) {
  timer.reset();
  timer.onComplete(std::move(handler));
  timer.start();
}

}  // namespace

// The 4000 and 1200 ms timers serve playWash(), the 1000 ms one the wait in cutProcess(); the 500
// ms one is handed out through myTimer3(). Each fires once per start.
Hair::Hair()
    : Face(kHair),
      loadTexture_([this](int step) { loadAllTexture(step); }),
      hairChain_([this](int step) { loadStoredHair(step); }),
      cutChain_([this](int step) { loadCutFiles(step); }),
      guide_(*this),
      myTimer_(oneShot(4000)),
      myTimer2_(oneShot(1200)),
      myTimer3_(oneShot(500)),
      newTimer_(oneShot(1000)) {}

// Defined here, where WashStage and CutStage are complete types: the header only declares them,
// and unique_ptr needs the full type to delete one.
Hair::~Hair() = default;

// A free cut ("00") is short only when hair2[2] and hair2[4] are both 5 or more: 5 and 6 make it
// short, 6 and 4 long. A named style goes by its code alone.
bool Hair::isShort(const CharacterLook& look) {
  const std::string& style = look.hair[0];
  if (style == "00") return look.hair2[2] >= 5 && look.hair2[4] >= 5;
  return isShortStyle(style);
}

CharacterLook& Hair::look() { return state().look(character_); }

look::LookFile Hair::wetDryFile(const CharacterLook& look) {
  if (isShort(look)) return {"assetHair/hairWetAndDryS2.png", "hairWetAndDrySXML"};
  return {"assetHair/hairWetAndDry2.png", "hairWetAndDryXML"};
}

// An unset selChar, or any value but 2, gives character 1. arrayCutHair_ is a working copy of the
// stored levels, which removeAsset() writes back for a free cut.
void Hair::createAsset() {
  character_ = state().selChar.value_or(1) == 2 ? 2 : 1;
  arrayCutHair_ = look().hair2;
  step_ = kShower;
  firstTime_ = true;
  loadTexture_.start();
}

// Static, so it needs no page: it picks the character by the same rule as createAsset(). The files
// named here have to match those the chains load, so a change to a loading step belongs here too.
std::vector<engine::PictureRequest> Hair::picturesAhead() {
  const int c = state().selChar.value_or(1) == 2 ? 2 : 1;
  const CharacterLook& stored = state().look(c);
  std::vector<engine::PictureRequest> pictures{backdropFile()};
  for (const look::LookFile& file : {wetDryFile(stored), kToolAtlas, kHairAtlas}) pictures.push_back(file.path);
  const auto face = facePictures(c, stored);
  pictures.insert(pictures.end(), face.begin(), face.end());
  if (!kWashGuide.isSet()) pictures.push_back(kArrowGuide.path);
  if (!kCutGuide.isSet()) pictures.push_back(kSmallGuide.path);
  // The stored hair loads once the page is built.
  const auto hair = hairPictures(stored);
  pictures.insert(pictures.end(), hair.begin(), hair.end());
  return pictures;
}

// Steps without a picture call skip(), so the numbering may have gaps: 2 to 4, 16 and 17 load
// nothing. build() comes last because it uses the textures of the earlier steps.
void Hair::loadAllTexture(int step) {
  switch (step) {
    case 1: return loadTexture(loadTexture_, backdropFile(), textures_.backdrop);
    case 5: return loadWetDry();
    case 6: return loadAtlas(loadTexture_, kToolAtlas, textures_.tools);
    case 7: return loadAtlas(loadTexture_, kHairAtlas, textures_.hair);
    case 14:
      if (!kWashGuide.isSet()) return loadAtlas(loadTexture_, kArrowGuide, textures_.arrowGuide);
      return loadTexture_.skip();
    case 15:
      if (!kCutGuide.isSet()) return loadAtlas(loadTexture_, kSmallGuide, textures_.smallGuide);
      return loadTexture_.skip();
    case 18: return build();
    default:
      if (step >= 8 && step <= 13) return loadFace(step);
      return loadTexture_.skip();
  }
}

void Hair::loadFace(int step) {
  const CharacterLook& stored = look();
  FaceTextures& face = textures_.face;
  const int c = character_;
  switch (step) {
    case 8: return loadAtlas(loadTexture_, look::eyeFile(c, stored.eyel), face.eyeLeft);
    case 9: return loadAtlas(loadTexture_, look::eyeFile(c, stored.eyer), face.eyeRight);
    case 10: return loadAtlas(loadTexture_, look::lashFile(c), face.lash);
    case 11: return loadTexture(loadTexture_, look::mouthFile(c, stored.mouth).path, face.mouth);
    case 12: return loadAtlas(loadTexture_, look::cheekFile(c), face.cheek);
    default: return loadAtlas(loadTexture_, look::eyeshadowFile(c), face.eyeshadow);
  }
}

// Long or short wet hair, an atlas drawn at 0.8 whose clips show at 1.25.
void Hair::loadWetDry() {
  hairLong_ = !isShort(look());
  const look::LookFile file = wetDryFile(look());
  loadTexture_.load(file.path, [this, description = file.description](engine::Bitmap& bitmap) {
    // The clips are made inside the callback because their frames come from the atlas created
    // here. The two scales cancel out: 0.8 * 1.25 = 1.
    textures_.wetDry = LoadChain::atlas(bitmap, description, kWetAtlasScale);
    auto wetClip = [this](const char* prefix, const char* name) {
      auto clip = std::make_shared<MyMovie>(look::lookClipFrames(textures_.wetDry.get(), prefix), kWetClipFps, true);
      clip->setName(name);
      clip->setScale(kWetClipScale);
      return clip;
    };
    mcHairWetL_ = wetClip("hairWetA", "mcHairWetL");
    mcHairWetR_ = wetClip("hairWetB", "mcHairWetR");
  });
}

// The backdrop, the body and the face layers; the stored hair loads next.
void Hair::build() {
  backdrop_ = namedImage(textures_.backdrop, "hairBG", {0, -171});
  addChildAt(backdrop_, 0);
  const bool tivana = character_ == 1;
  body_ = namedImage(look::lookFrame(textures_.hair.get(), tivana ? "tivanaCute" : "zuliCute"), "body",
                     tivana ? engine::Point{285.85, 301.65} : engine::Point{281, 305.35});
  addChild(body_);
  LayerSlot onTop(*this);
  face_ = LookRenderer(look(), character_).addFace(textures_.face, onTop);
  hairChain_.start();
}

// The stored hair: a named style's picture, or the free cut's head atlas,
// then its side atlas; both tinted by the stored colour.
void Hair::loadStoredHair(int step) {
  // A free cut loads two files and is shown at step 3; a named style loads one and falls through
  // to the display at step 2. The display step neither loads nor skips, so the chain ends there.
  const CharacterLook& stored = look();
  const int tint = look::hairTintRow(stored);
  const bool freeCut = look::isFreeCut(stored);
  if (step == 1 && freeCut) return loadAtlas(hairChain_, look::cutHairHeadFile(), textures_.stored.cutHead, tint);
  if (step == 1) return loadTexture(hairChain_, look::namedStyleFile(stored.hair[0]).path, textures_.stored.namedStyle, tint);
  if (step == 2 && freeCut) return loadAtlas(hairChain_, look::cutHairSideFile(), textures_.stored.cutSide, tint);
  LayerSlot onTop(*this);
  storedHair_ = LookRenderer(stored, character_).addHair(textures_.stored, {{0, 0}, 1, {108, 107}, look::kLayerScale}, onTop);
  // afterHair() adds the layout and a listener, so it may run only once per page; firstTime_
  // guards that.
  if (firstTime_) afterHair();
}

void Hair::afterHair() {
  firstTime_ = false;
  layOut();
  startWashGuide();
  triggerListener_ = addEventListener(engine::events::kTriggered, [this](engine::Event& e) { onTrigger(e); });
  if (!state().washFin) {
    dispatchOnMain(hubevents::kLoadingComplete);
    wash_ = std::make_unique<hair::WashStage>(*this);
    wash_->begin();
    step_ = kShower;
    return;
  }
  // The wash is already done. No kLoadingComplete goes out here, and passScene_ tells the later
  // steps that no shower has removed the stored hair and no cover of this page needs to fade.
  passScene_ = true;
  cutProcess();
}

void Hair::layOut() {
  const double r2 = state().ratioY2;
  hairFront_ = namedImage(look::lookFrame(textures_.hair.get(), "hairFront"), "hairFront", {0, 709.4 + state().eventNum});
  addChild(hairFront_);
  hairBar_ = namedImage(look::lookFrame(textures_.hair.get(), "hairBar"), "hairBar", {0, 894.75 + r2});
  addChild(hairBar_);
  for (int n = 1; n <= 4; ++n) {
    tools_[n - 1] = createButton("btntool" + std::to_string(n), "washHairTool" + std::to_string(n),
                                 {kFirstToolX + kToolPitch * (n - 1), kToolY + r2});
  }
  cuts_[0] = createButton("btncut1", "cutHairTool1", {768, kBookToolY + r2});
  for (int n = 2; n <= 6; ++n) {
    cuts_[n - 1] = createButton("btncut" + std::to_string(n), "cutHairTool" + std::to_string(n),
                                {768 + kCutPitch * (n - 1), kToolY + r2});
  }
  // Cut tool 6 stands at 768 + 128 * 5 = 1408, exactly 768 to the right of this picture, so moving
  // the row left by 768 brings the tool to the same spot.
  imgMaskLast_ = namedImage(look::lookFrame(textures_.hair.get(), "cutHairTool6b"), "imgMaskLast", {640, kToolY + r2});
  imgMaskLast_->setVisible(false);
  addChild(imgMaskLast_);
  // createMarker() reads the position of tools_[0], so the buttons must exist by now. Only
  // imgNext_ stays visible, pointing at the shower as the first tool to use.
  imgSelectMain_ = createMarker("imgSelectMain");
  imgSelectMain_->setVisible(false);
  bar_.build(*this, textures_.tools.get());
  imgNext_ = createMarker("imgNext");
}

engine::ButtonPtr Hair::createButton(const std::string& name, const std::string& up, engine::Point at) {
  const engine::TextureAtlas* atlas = textures_.hair.get();
  auto button = namedButton(look::lookFrame(atlas, up), look::lookFrame(atlas, up + "b"), name);
  button->setPosition(at.x, at.y);
  addChild(button);
  setMember(name, button);
  return button;
}

// "selectit" over the shower button, turning slowly.
MyMoviePtr Hair::createMarker(const std::string& name) {
  auto marker = std::make_shared<MyMovie>(look::lookClipFrames(textures_.hair.get(), "selectit"), kMarkerFps, true);
  marker->setName(name);
  marker->setRotation(kMarkerRotation);
  marker->setTouchable(false);
  marker->setPosition(tools_[0]->x() + 10, tools_[0]->y() - 40);
  addChild(marker);
  marker->playMC();
  return marker;
}

void Hair::markToolInUse(const engine::DisplayObject& button) {
  imgSelectMain_->setPosition(button.x() + 10, button.y() - 40);
  imgSelectMain_->setVisible(true);
  imgNext_->setVisible(false);
}

void Hair::markNextTool(const engine::DisplayObject& button) {
  imgSelectMain_->setVisible(false);
  imgNext_->setPosition(button.x() + 10, button.y() - 40);
  imgNext_->setVisible(true);
}

void Hair::startWashGuide() {
  guide_.setPictures(textures_.arrowGuide, textures_.smallGuide);
  std::array<engine::Rect, 4> rects;
  for (int n = 0; n < 4; ++n) rects[n] = tools_[n]->boundsInParent();
  guide_.start(hair::washGuideSteps(rects), kWashGuide);
}

void Hair::onTrigger(engine::Event& event) {
  const std::string name = targetName(event);
  // rfind() with position 0 is a prefix test. Without a wash stage, a wash tool's event matches
  // neither line and is dropped.
  if (name.rfind("btntool", 0) == 0 && wash_) return wash_->onTool(name);
  if (name.rfind("btncut", 0) == 0) onCutTool(name);
}

void Hair::closeEyes() {
  for (const MyMoviePtr& clip : {face_.eyeL, face_.eyeR, face_.lashL, face_.lashR}) {
    if (clip) clip->playClose();
  }
}

void Hair::holdEyesClosed() {
  for (const MyMoviePtr& clip : {face_.eyeL, face_.eyeR, face_.lashL, face_.lashR}) {
    if (!clip) continue;
    // Stopped before the frame is set, so that the running animation doesn't move on from the
    // closed frame.
    clip->stopMC();
    clip->setCurrentFrame(MyMovie::kClosedFrame);
  }
}

void Hair::resumeEyes() {
  for (const MyMoviePtr& clip : {face_.eyeL, face_.eyeR, face_.lashL, face_.lashR}) {
    if (clip) clip->playMC();
  }
}

void Hair::removeStoredHair() {
  removeAndDispose(storedHair_.namedStyle);
  if (storedHair_.cut) storedHair_.cut->group->removeFromParent(true);
  storedHair_.cut.reset();
}

void Hair::addUnderFront(const engine::DisplayObjectPtr& picture) {
  // Taking the front picture's index pushes it and everything above it up by one, so the new
  // picture lands just beneath. Before layOut() there is no front, and the picture goes on top.
  addChildAt(picture, hairFront_ ? getChildIndex(hairFront_.get()) : numChildren());
}

void Hair::dropWetClips() {
  removeAndDispose(mcHairWetL_);
  removeAndDispose(mcHairWetR_);
}

void Hair::showEffect(const std::string& kind) { effects_.show(*this, kind); }

// Both delays count from this call, so at4000 comes 2800 ms after at1200. A new call within that
// time replaces the clip and both handlers, and the earlier call's pending ones no longer run.
void Hair::playWash(int variant, std::function<void()> at1200, std::function<void()> at4000) {
  const bool steam = variant == 7;
  removeTopClip();
  topClip_ = std::make_shared<MyMovie>(
      look::lookClipFrames(textures_.tools.get(), steam ? "pinkHairAni" : "blueHairAni"), kShowerFps, false);
  topClip_->setName(steam ? "pinkHair" : "blueHair");
  topClip_->setPosition(steam ? 205 : 225, steam ? -532.4 : -534.1);
  if (steam) {
    sounds_.playSteam();
  } else {
    sounds_.setWash("shower1");
  }
  addChild(topClip_);
  topClip_->playMC();
  closeEyes();
  restart(*myTimer2_, std::move(at1200));
  restart(*myTimer_, std::move(at4000));
}

void Hair::removeTopClip() { removeAndDispose(topClip_); }

// Brushing is done: the wait picture fades in over the page, then the hand-over.
void Hair::coverAndHandOver() {
  loading_ = namedImage(state().textureWaitBG, "Loading", {0, -171});
  loading_->setAlpha(0);
  addChild(loading_);
  coverTween_ = std::make_unique<engine::Tween>(kCoverFadeSeconds);
  coverTween_->animate([this] { return loading_->alpha(); }, [this](double a) { loading_->setAlpha(a); }, 1);
  // The hand-over waits for the end of the fade, so the wash pictures go only once the cover has
  // reached full alpha.
  coverTween_->onComplete([this] { cutProcess(); });
  coverTween_->start();
}

void Hair::cutProcess() {
  wash_.reset();  // its comb clips and the shower's return clip go with it
  // After a rebuild the stored hair is still on the page. It has to go before freeStored() below
  // frees the textures it is drawn from.
  if (passScene_) removeStoredHair();
  bar_.hide();
  textures_.freeWash();
  textures_.freeStored();
  restart(*newTimer_, [this] { cutChain_.start(); });
}

void Hair::loadCutFiles(int step) {
  // The order matches kCutFiles: step 1 uses index 0 of both. The fourth file takes the place of
  // the wash's atlas in textures_.tools, so the bar, built from the old one, must switch frames
  // before the stage begins.
  engine::TextureAtlasPtr* into[] = {&textures_.fashion, &textures_.bigHair1, &textures_.bigHair2, &textures_.tools};
  if (step <= 4) return loadAtlas(cutChain_, kCutFiles[step - 1], *into[step - 1]);
  bar_.useFrames(textures_.tools.get());
  prepareCut();
}

// The cut stage's start: its tools take over, and after a wash the cover
// lets touches through to them at once while it fades away (the rebuilt
// stage stays under the hub's cover until it is ready).
void Hair::prepareCut() {
  cut_ = std::make_unique<hair::CutStage>(*this);
  cut_->begin();  // the rebuilt stage reports ready once its hair is shown
  if (passScene_ || !loading_) return;
  loading_->setTouchable(false);
  coverTween_ = std::make_unique<engine::Tween>(kCoverOutSeconds);
  coverTween_->animate([this] { return loading_->alpha(); }, [this](double a) { loading_->setAlpha(a); }, 0);
  coverTween_->onComplete([this] { removeAndDispose(loading_); });
  coverTween_->start();
}

void Hair::onCutTool(const std::string& name) {
  // "btncut3" passes 3: the number counts from 1, unlike the index of cutButton(). Reading one
  // character is enough for six tools.
  if (cut_) cut_->onTool(name.back() - '0');
}

// The chains are cancelled first, so that no late picture carries on the build during the
// teardown. The stages are stopped early too, but freed only after purge() has run.
void Hair::removeAsset() {
  loadTexture_.cancel();
  hairChain_.cancel();
  cutChain_.cancel();
  sounds_.stopAll();
  if (wash_) wash_->stop();
  if (cut_) cut_->stop();
  effects_.stopListening();
  if (triggerListener_) removeEventListener(engine::events::kTriggered, triggerListener_);
  triggerListener_ = 0;
  // Only a free cut takes the working levels back; under a named style the stored hair2 stays as
  // it was. This has to come before saveGame(), or the save would miss the new levels.
  if (look().hair[0] == "00") look().hair2 = arrayCutHair_;
  for (engine::Timer* timer : {myTimer_.get(), myTimer2_.get(), myTimer3_.get(), newTimer_.get()}) {
    timer->stop();
    timer->onComplete({});
  }
  textures_.free();
  guide_.dispose();
  coverTween_.reset();
  removeAndDispose(loading_);
  purge(*this);
  wash_.reset();
  cut_.reset();
  dropWetClips();
  MyShare::saveGame();
}

}  // namespace game
