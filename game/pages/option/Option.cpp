/*
 * Loads the settings page's pictures one after another, lays the page out and answers its buttons.
 * createAsset() starts the chain; steps 1 to 4 each fill one texture member, and the step after
 * them runs loadComplete(), which needs all four. Button triggers arrive at one listener on the
 * page, and triggerOption() tells them apart by name. Language changes and the reset are saved
 * here, while the slider saves its own drags.
 */
#include "game/pages/option/Option.h"

#include "game/core/Music.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/look/LookLoads.h"
#include "game/pages/look/PageParts.h"
#include "game/core/Face.h"
#include "game/services/RatePrompt.h"

namespace game {
namespace {

// Called from the constructor, so the text shows textversion as it was when the page object was
// made.
std::shared_ptr<engine::TextField> versionText() {
  engine::TextFormat format;
  format.font = "Verdana";
  format.size = 32;
  format.rgb = 0xFFFFFF;
  format.hAlign = engine::HAlign::Center;
  format.vAlign = engine::VAlign::Center;
  auto text = std::make_shared<engine::TextField>(754.7, 42.85, state().textversion, format);
  text->setName("vocabText");
  return text;
}

const look::LookFile kOptionAtlas{"assetMain/optionAsset.png", "optionAssetXML"};
const look::LookFile kCreditsAtlas{"assetMain/credits.png", "creditsXML"};
const look::LookFile kSlideAtlas{"assetMain/OptionSlide.png", "optionSlideXML"};
const char* const kCreditBackdrop = "assetMain/credit_bg.png";

}  // namespace

// numLoad_ is declared last in the class and so destroyed first, before the textures and panels
// its steps use.
Option::Option()
    : Face(kOption), vocabText_(versionText()), numLoad_([this](int step) { loadOptionTexture(step); }) {}

Option::~Option() = default;

void Option::createAsset() {
  addEventListener(engine::events::kTriggered, [this](engine::Event& event) { triggerOption(event); });
  numLoad_.start();
}

std::vector<engine::PictureRequest> Option::picturesAhead() {
  // These are the same pictures in the same order as the steps of loadOptionTexture(); a change to
  // one list belongs in the other too.
  return {kOptionAtlas.path, kCreditsAtlas.path, kCreditBackdrop, kSlideAtlas.path};
}

void Option::loadOptionTexture(int step) {
  switch (step) {
    case 1: return loadAtlas(numLoad_, kOptionAtlas, textureOptionAsset_);
    case 2: return loadAtlas(numLoad_, kCreditsAtlas, textureCreditsAsset_);
    case 3: return loadTexture(numLoad_, kCreditBackdrop, textureCreditBG_);
    case 4: return loadAtlas(numLoad_, kSlideAtlas, textureOptionSlide_);
    default: loadComplete();
  }
}

void Option::addButton(const engine::TextureAtlas& atlas, const char* frame, const std::string& name,
                       engine::Point at) {
  // The name is what connects a button to its action: one that triggerOption() doesn't know plays
  // the press sound and does nothing else.
  auto button = namedButton(atlas.getTexture(frame), nullptr, name);
  button->setPosition(at.x, at.y);
  addChild(button);
}

void Option::loadComplete() {
  const engine::TextureAtlas& atlas = *textureOptionAsset_;
  const double ratioY2 = state().ratioY2;
  addChild(namedImage(atlas.getTexture("bg"), "imgBG", {0, -171}));
  addChild(namedImage(atlas.getTexture("updown"), "imgUp", {0, -ratioY2}));
  auto down = namedImage(atlas.getTexture("updown"), "imgDown", {0, 1024 + ratioY2});
  down->setScaleY(-1);
  addChild(down);
  imgSel_ = namedImage(atlas.getTexture("selectlanguage"), "imgSel",
                       {state().mainlng == "th" ? kThaiMarkerX : kEnglishMarkerX, kMarkerY});
  addChild(imgSel_);
  addButton(atlas, "thai", "btnThai", {412.55, 549.3});
  addButton(atlas, "english", "btnEng", {229.35, 549.3});
  addButton(atlas, "reset", "btnReset", {208.5, 778.55});
  addButton(atlas, "back", "btnBack", {8, 8 - ratioY2});
  slider_.build(*this, *textureOptionSlide_);
  addButton(*textureCreditsAsset_, "credits", "credits", {60, 885.2});
  addButton(*textureCreditsAsset_, "rates", "rates", {400, 885.2});
  // Built after the other controls so that the sheet lies on top of them when it is shown.
  credits_.build(*this, *textureCreditsAsset_, textureCreditBG_, vocabText_);
  // Needs the knob that slider_.build() made. It places the knob from the stored volume and starts
  // the music at that level, without saving.
  slider_.changePercent(state().mvolume);
  dispatchOnMain(hubevents::kLoadingComplete);
}

void Option::triggerOption(engine::Event& event) {
  const std::string name = targetName(event);
  SoundLoad::play("press");
  if (name == "btnBack") {
    dispatchOnMain(hubevents::kBackFromOption);
  } else if (name == "btnThai" || name == "btnEng") {
    chooseLanguage(name == "btnThai" ? "th" : "en");
  } else if (name == "btnReset") {
    imgSel_->setX(kEnglishMarkerX);
    state().mainlng = "en";
    // A volume of 0.25 puts the knob at x = 124.8 + 0.25 * 464.8 = 241. This also stores the
    // volume, so the save below records both language and volume.
    slider_.changePercent(kResetVolume);
    music().updateBG();
    SoundLoad::play("press");
    MyShare::saveGame();
  } else if (name == "credits") {
    credits_.open();
  } else if (name == "creditback") {
    credits_.close();
  } else if (name == "rates") {
    RatePrompt::showRatingDialog();
  }
}

void Option::chooseLanguage(const std::string& language) {
  // The state must change before saveGame(), or the save would keep the previous language.
  state().mainlng = language;
  imgSel_->setX(language == "th" ? kThaiMarkerX : kEnglishMarkerX);
  MyShare::saveGame();
}

void Option::removeAsset() {
  // A pending load is cancelled before the textures go, so that no later step fills them again or
  // builds the page.
  numLoad_.cancel();
  // The fade is stopped while its sheet is still in place, ahead of purge().
  credits_.stop();
  Face::release(textureOptionAsset_);
  Face::release(textureCreditsAsset_);
  Face::release(textureCreditBG_);
  Face::release(textureOptionSlide_);
  removeEventListeners(engine::events::kTriggered);
  purge(*this);
}

}  // namespace game
