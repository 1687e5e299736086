/*
 * Builds a page for dyeing one character's hair and runs each dye as a chain of callbacks. Loading
 * ends in build(), the first hair shown adds the bar and opens input, and a touch on the hair then
 * leads from changeColor() through gethair(), fadeIn(), copyShown() and mainReloaded() to
 * delayfinish(). Two slots hold hair: main_ is what normally shows, while change_ carries the new
 * tint over it until main_ has been reloaded. Input stays closed from changeColor() to
 * delayfinish(), so two dyes can't overlap.
 */
#include "game/pages/haircolor/HairColor.h"

#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/haircolor/ColorGuide.h"
#include "game/pages/look/LookFrames.h"
#include "game/pages/look/LookLoads.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/look/PageParts.h"
#include "game/services/Analytics.h"

namespace game {
namespace {

constexpr double kFadeStep = 0.01;
constexpr double kDyeClipFps = 25;
constexpr engine::Point kDyeClipAt{417, 88};
constexpr double kMarkerTurn = 0.2;
constexpr double kButtonPitch = 109.7;

// The hair zone in page units; a dye starts on a touch that begins in it.
constexpr double kHairLeft = 160, kHairRight = 600, kHairTop = 135, kHairBottom = 745;

const look::LookFile kColorTool{"assetColor/colorTool.png", "colorToolXML"};
look::LookFile colorAssetFile() {
  return {"assetColor/colorAsset" + state().eventName + ".png", "colorAsset" + state().eventName + "XML"};
}

// An unset choice, or one other than 2, falls back to character 1.
int chosenCharacter() { return state().selChar.value_or(1) == 2 ? 2 : 1; }

std::string backdropFile() { return "assetHair/hairBG" + state().eventName + ".png"; }

// The pitch puts button 1 at x 16 and button 7 at 16 + 109.7 * 6 = 674.2.
engine::Point buttonAt(int colour) { return {16 + kButtonPitch * (colour - 1), 909 + state().ratioY2}; }

void forEachEye(const FaceLayers& face, const std::function<void(MyMovie&)>& action) {
  for (const MyMoviePtr& clip : {face.eyeL, face.eyeR, face.lashL, face.lashR}) {
    if (clip) action(*clip);
  }
}

}  // namespace

HairColor::HairColor() : Face(kHairColor), chain_([this](int step) { loadStep(step); }) {
  myTimer_.onComplete([this] { delayfinish(); });
  myTimer2_.onComplete([this] { gethair(); });
}

HairColor::~HairColor() = default;

// Clears the earlier choice so that a page built again starts as new, and fixes the character for
// the whole visit.
void HairColor::createAsset() {
  firstTime_ = true;
  selColor_ = 0;
  character_ = chosenCharacter();
  chain_.start();
}

std::vector<engine::PictureRequest> HairColor::picturesAhead() {
  const int k = chosenCharacter();
  const CharacterLook& look = state().look(k);
  std::vector<engine::PictureRequest> pictures{backdropFile(), kColorTool.path, colorAssetFile().path};
  const auto face = facePictures(k, look);
  pictures.insert(pictures.end(), face.begin(), face.end());
  const auto hair = hairPictures(look);
  pictures.insert(pictures.end(), hair.begin(), hair.end());
  return pictures;
}

// Steps 1 to 9 each load one picture into the member that keeps it; the step after them builds the
// page.
void HairColor::loadStep(int step) {
  const CharacterLook& look = state().look(character_);
  const int k = character_;
  switch (step) {
    case 1: return loadTexture(chain_, backdropFile(), backdrop_);
    case 2: return loadAtlas(chain_, kColorTool, colorTool_);
    case 3: return loadAtlas(chain_, colorAssetFile(), colorAsset_);
    case 4: return loadAtlas(chain_, look::eyeFile(k, look.eyel), eyeLeft_);
    case 5: return loadAtlas(chain_, look::eyeFile(k, look.eyer), eyeRight_);
    case 6: return loadAtlas(chain_, look::lashFile(k), lash_);
    case 7: return loadTexture(chain_, look::mouthFile(k, look.mouth).path, mouth_);
    case 8: return loadAtlas(chain_, look::cheekFile(k), cheek_);
    case 9: return loadAtlas(chain_, look::eyeshadowFile(k), eyeshadow_);
    default: build();
  }
}

void HairColor::build() {
  addChildAt(namedImage(backdrop_, "hairBG", {0, -171}), 0);
  const bool tivana = character_ == 1;
  addChild(namedImage(look::lookFrame(colorAsset_.get(), tivana ? "tivanaCute" : "zuliCute"), "body",
                      tivana ? engine::Point{285.85, 301.65} : engine::Point{281, 305.35}));
  addFace();
  main_.load(character_, LayerSlot(*this), [this] { hairShown(); });
}

void HairColor::addFace() {
  LayerSlot slot(*this);
  face_ = LookRenderer(state().look(character_), character_)
              .addFace({cheek_, eyeshadow_, eyeLeft_, eyeRight_, lash_, mouth_}, slot);
}

// The bar is added only after the hair, which keeps hairFront and the buttons above it, and input
// opens only when there is hair to touch.
void HairColor::hairShown() {
  if (!firstTime_) return;
  firstTime_ = false;
  addBar();
  listen(true);
  guide_.start(haircolor::colorGuideSteps(), haircolor::kColorGuideFlag);
  dispatchOnMain(hubevents::kLoadingComplete);
}

void HairColor::addBar() {
  const auto frame = [this](const engine::TextureAtlasPtr& atlas, const std::string& name) {
    return look::lookFrame(atlas.get(), name);
  };
  addChild(namedImage(frame(colorAsset_, "hairFront"), "hairFront", {0, 709.4 + state().eventNum}));
  addChild(namedImage(frame(colorAsset_, "hairBar"), "hairBar", {0, 894.75 + state().ratioY2}));
  for (int colour = 1; colour <= kColours; ++colour) {
    const std::string digit = std::to_string(colour);
    auto button = namedButton(frame(colorTool_, "colorBtn" + digit), frame(colorTool_, "colorBtn" + digit + "b"),
                              "btncolor" + digit);
    button->setPosition(buttonAt(colour).x, buttonAt(colour).y);
    button->addEventListener(engine::events::kTriggered, [this](engine::Event& event) { triggerMain(event); });
    addChild(button);
    buttons_[colour - 1] = button;
  }
  marker_ = namedImage(frame(colorAsset_, "selectit"), "selectit", {});
  marker_->setRotation(kMarkerTurn);
  marker_->setAlpha(0);
  // Keeps the marker from taking touches meant for a button beneath it.
  marker_->setTouchable(false);
  addChild(marker_);
  moveMarker(1);
}

void HairColor::moveMarker(int colour) {
  marker_->setPosition(buttonAt(colour).x - 10, buttonAt(colour).y - 40);
}

// The stored colour is text such as "03", whose second character gives 3; any other length counts
// as colour 1.
int HairColor::currentColour() const {
  const std::string& colour = state().look(character_).hair[1];
  return colour.size() == 2 ? colour[1] - '0' : 1;
}

// Reads the colour from the button's name: "btncolor3" has nine characters and ends in 3. Names of
// another length give 0 and are ignored.
void HairColor::triggerMain(engine::Event& event) {
  const std::string name = targetName(event);
  const int colour = name.size() == 9 ? name.back() - '0' : 0;
  if (colour < 1 || colour > kColours) return;
  SoundLoad::play("press");
  const bool firstStep = guide_.isGuide() && guide_.stepGuide() == 1;
  // In the guide's first step the hair's present colour isn't accepted, since touchColor() would
  // refuse to dye with it and step 2 would be stuck. Outside the guide it can be marked, but still
  // starts no dye.
  const bool choosing = !guide_.isGuide() || (firstStep && colour != currentColour());
  if (choosing) {
    moveMarker(colour);
    marker_->setAlpha(1);
    selColor_ = colour;
  }
  if (firstStep && choosing) {
    // The buttons stay locked through step 2 and the dye it leads to, until delayfinish() unlocks
    // them.
    lockButtons(true);
    guide_.takeDown();
    guide_.show(2);
  }
  if (state().conGoogle) analytics().event("Hair Color", "choose:" + std::to_string(colour));
}

void HairColor::lockButtons(bool locked) {
  for (const engine::ButtonPtr& button : buttons_) {
    if (button) button->setTouchable(!locked);
  }
}

void HairColor::listen(bool on) {
  // The id doubles as the flag for being registered, so repeated calls neither add a second
  // handler nor remove one twice.
  if (on && !touchListener_) {
    touchListener_ = addEventListener(engine::events::kTouch, [this](engine::Event& event) { touchColor(event); });
  } else if (!on && touchListener_) {
    removeEventListener(engine::events::kTouch, touchListener_);
    touchListener_ = 0;
  }
}

bool HairColor::inHairZone(const engine::Touch& touch) const {
  // Takes the page's vertical offset off first: with ratioY2 at 50, a touch at 185 lands on 135,
  // the top edge, which counts as inside.
  const double y = touch.globalY - state().ratioY2;
  return touch.globalX >= kHairLeft && touch.globalX <= kHairRight && y >= kHairTop && y <= kHairBottom;
}

void HairColor::touchColor(engine::Event& event) {
  const auto& touch = static_cast<engine::TouchEvent&>(event).touch();
  if (touch.phase != engine::TouchPhase::Began || !inHairZone(touch)) return;
  if (selColor_ == 0 || selColor_ == currentColour()) return;
  guide_.finish();
  changeColor(selColor_);
}

void HairColor::changeColor(int colour) {
  dyeing_ = true;
  listen(false);
  lockButtons(true);
  mcDiy_ = look::placed(std::make_shared<MyMovie>(
                            look::lookClipFrames(colorTool_.get(), "diy" + std::to_string(colour) + "Ani"),
                            kDyeClipFps, false),
                        "mcDiy", kDyeClipAt, 1);
  addChild(mcDiy_);
  mcDiy_->playMC();
  diysound_.start("haircolor");
  // Written before gethair() runs, because the change_ slot picks its tint from the look when it
  // loads.
  state().look(character_).hair[1] = "0" + std::to_string(colour);
  forEachEye(face_, [](MyMovie& clip) { clip.playClose(); });
  myTimer2_.reset();
  myTimer2_.start();
}

void HairColor::gethair() {
  change_.load(character_, LayerSlot(*this, kNewHairIndex), [this] {
    // Made invisible as soon as it is on the page, so the copy doesn't flash at full strength
    // before the fade.
    change_.hair()->setAlpha(0);
    fadeListener_ = addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { fadeIn(); });
  });
}

void HairColor::fadeIn() {
  const engine::DisplayObjectPtr& copy = change_.hair();
  copy->setAlpha(copy->alpha() + kFadeStep);
  if (copy->alpha() < 1) return;
  removeEventListener(engine::events::kEnterFrame, fadeListener_);
  fadeListener_ = 0;
  copyShown();
}

void HairColor::copyShown() {
  MyShare::saveGame();
  // The opaque copy hides the gap while main_ is reloaded in the new tint. With the old hair gone
  // from index 11 the copy drops to 11, so the reloaded hair inserted at 12 lies above it, and
  // falls to 11 itself once the copy is cleared.
  main_.clear();
  main_.load(character_, LayerSlot(*this, kNewHairIndex), [this] { mainReloaded(); });
}

void HairColor::mainReloaded() {
  // The copy can go only now, because main_ has its own hair in place again.
  removeAndDispose(mcDiy_);
  change_.clear();
  myTimer_.reset();
  myTimer_.start();
}

void HairColor::delayfinish() {
  SoundLoad::play("star");
  effects_.show(*this, "washHair");
  diysound_.stop();
  forEachEye(face_, [](MyMovie& clip) { clip.playMC(); });
  lockButtons(false);
  listen(true);
  dyeing_ = false;
}

void HairColor::freeTextures() {
  main_.clear();
  change_.clear();
  for (engine::TexturePtr* texture : {&backdrop_, &mouth_}) Face::release(*texture);
  for (engine::TextureAtlasPtr* atlas : {&colorTool_, &colorAsset_, &eyeLeft_, &eyeRight_, &lash_, &cheek_, &eyeshadow_}) {
    Face::release(*atlas);
  }
}

// Stops the page's loads, timers, fade and touch handler before the pictures and layers go, so
// none of them calls back into a page taken apart; the slots cancel their own loads in
// freeTextures(). Leaving in the middle of a dye keeps the new colour, since changeColor() has
// already put it in the look that is saved at the end.
void HairColor::removeAsset() {
  chain_.cancel();
  myTimer_.stop();
  myTimer2_.stop();
  diysound_.stop();
  if (fadeListener_) removeEventListener(engine::events::kEnterFrame, fadeListener_);
  fadeListener_ = 0;
  listen(false);
  effects_.stopListening();
  freeTextures();
  guide_.dispose();
  mcDiy_.reset();
  marker_.reset();
  buttons_ = {};
  face_ = {};
  purge(*this);
  dyeing_ = false;
  MyShare::saveGame();
}

}  // namespace game
