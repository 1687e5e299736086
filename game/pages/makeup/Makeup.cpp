#include "game/pages/makeup/Makeup.h"

#include "engine/bitmap/Bitmap.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/pages/look/LookFrames.h"
#include "game/pages/look/LookLoads.h"
#include "game/pages/look/PageParts.h"
#include "game/pages/makeup/MakeupLayout.h"

namespace game {
namespace {

using namespace makeup;

const look::LookFile kPageAtlas{"assetMakeup/makeupAsset.png", "makeupAssetXML"};
const look::LookFile kApplicatorAtlas{"assetMakeup/atTool.png", "makeupAttoolXML"};
const look::LookFile kGuideAtlas{"guide/allarrow.png", "guideArrowXML"};
constexpr double kScreenWidth = 768, kScreenHeight = 1366;

int chosenCharacter() { return state().selChar.value_or(1) == 2 ? 2 : 1; }

std::string backgroundFile() { return "assetMakeup/makeupBG" + state().eventName + ".png"; }

engine::TexturePtr transparentTexture(int width, int height) {
  return LoadChain::texture(engine::Bitmap(width, height, 0x00000000));
}

}  // namespace

Makeup::Makeup()
    : Face(kMakeup),
      chain_([this](int step) { loadMakeupTexture(step); }),
      guide_(*this),
      myTimer2_(kLongCheckMs, 1),
      myTimer3_(kShortCheckMs, 1) {
  myTimer2_.onTick([this] {
    myTimer2_.stop();
    withEyes([this] { changeFace(); });
  });
  myTimer3_.onTick([this] {
    myTimer3_.stop();
    withEyes([this] { changeFace(); });
  });
}

Makeup::~Makeup() = default;

void Makeup::createAsset() {
  character_ = chosenCharacter();
  textures_.mask = transparentTexture(kScreenWidth, kScreenHeight);
  imgMask_ = namedImage(textures_.mask, "imgMask", kBackgroundAt);
  chain_.start();
}

bool Makeup::allGuidesDone() {
  for (int tool = 1; tool <= kTools; ++tool) {
    if (!MakeupGuide::done(tool)) return false;
  }
  return true;
}

std::vector<engine::PictureRequest> Makeup::picturesAhead() {
  const int c = chosenCharacter();
  const CharacterLook& look = state().look(c);
  std::vector<engine::PictureRequest> pictures{kPageAtlas.path, kApplicatorAtlas.path, backgroundFile()};
  for (const look::LookFile& file : {look::cheekFile(c), look::eyeshadowFile(c), look::lashFile(c)}) {
    pictures.push_back(file.path);
  }
  if (!allGuidesDone()) pictures.push_back(kGuideAtlas.path);
  const auto hair = hairPictures(look);
  pictures.insert(pictures.end(), hair.begin(), hair.end());
  // The page loads both eyes, the same file or not.
  for (const look::LookFile& file :
       {look::mouthFile(c, look.mouth), look::eyeFile(c, look.eyel), look::eyeFile(c, look.eyer)}) {
    pictures.push_back(file.path);
  }
  return pictures;
}

// One picture at a time: the page's own atlases and background, the face
// atlases, the guide pictures while a sub-guide is still to come, the stored
// hair (tinted), the mouth and both eyes; then the build.
void Makeup::loadMakeupTexture(int step) {
  const CharacterLook& look = state().look(character_);
  const int tint = look::hairTintRow(look);
  const bool freeCut = look::isFreeCut(look);
  switch (step) {
    case 1: return loadAtlas(chain_, kPageAtlas, textures_.page);
    case 2: return loadAtlas(chain_, kApplicatorAtlas, textures_.applicators);
    case 3: return loadTexture(chain_, backgroundFile(), textures_.background);
    case 4: return loadAtlas(chain_, look::cheekFile(character_), textures_.face.cheek);
    case 5: return loadAtlas(chain_, look::eyeshadowFile(character_), textures_.face.eyeshadow);
    case 6: return loadAtlas(chain_, look::lashFile(character_), textures_.face.lash);
    case 7:
      if (allGuidesDone()) return chain_.skip();
      return loadAtlas(chain_, kGuideAtlas, textures_.guide);
    case 8:
      if (freeCut) return loadAtlas(chain_, look::cutHairHeadFile(), textures_.hair.cutHead, tint);
      return loadTexture(chain_, look::namedStyleFile(look.hair[0]).path, textures_.hair.namedStyle, tint);
    case 9:
      if (freeCut) return loadAtlas(chain_, look::cutHairSideFile(), textures_.hair.cutSide, tint);
      return chain_.skip();
    case 10: return loadTexture(chain_, look::mouthFile(character_, look.mouth).path, textures_.face.mouth);
    case 11: return loadAtlas(chain_, look::eyeFile(character_, look.eyel), textures_.face.eyeLeft);
    case 12: return loadAtlas(chain_, look::eyeFile(character_, look.eyer), textures_.face.eyeRight);
    default: build();
  }
}

engine::TexturePtr Makeup::frame(const engine::TextureAtlasPtr& atlas, const std::string& name) const {
  return look::lookFrame(atlas.get(), name);
}

void Makeup::build() {
  addFixedPictures();
  addHair();
  addFaceLayers();
  goDispatch();
}

void Makeup::addFixedPictures() {
  const double r2 = state().ratioY2;
  addChildAt(namedImage(textures_.background, "background", kBackgroundAt), 0);
  addChildAt(namedImage(frame(textures_.page, character_ == 2 ? "makeupShirt2" : "makeupShirt1"), "shirt", kShirtAt), 1);
  addChildAt(namedImage(frame(textures_.page, character_ == 2 ? "zuliCute" : "tivanaCute"), "body", bodyAt(character_)),
             2);
  mainBar_ = namedImage(frame(textures_.page, "makeupBar"), "makeupBar", {0, kMainBarY + r2});
  minorBar_ = namedImage(frame(textures_.page, "makeupMinorBar"), "makeupMinorBar", {0, kMinorBarY + r2});
  butLeft_ = namedButton(frame(textures_.page, "butLeft1"), frame(textures_.page, "butLeft2"), "bleft");
  butLeft_->setPosition(kLeftArrowAt.x, kLeftArrowAt.y + r2);
  butRight_ = namedButton(frame(textures_.page, "butRight1"), frame(textures_.page, "butRight2"), "bright");
  butRight_->setPosition(kRightArrowAt.x, kRightArrowAt.y + r2);
  visibleArrow(false);
}

// The stored hair on top of the page: the named style's one picture, or
// the free cut's pieces in a group scaled up to the close-up.
void Makeup::addHair() {
  LayerSlot onTop(*this);
  hair_ = renderer().addHair(textures_.hair, {kHairCutAt, kHairCutScale, kNamedHairAt, 1}, onTop);
  if (hair_.namedStyle) hair_.namedStyle->setTouchable(false);
  if (hair_.cut) {
    hair_.cut->group->setName("hairShow");
    hair_.cut->group->setTouchable(false);
  }
}

void Makeup::goDispatch() {
  const double r2 = state().ratioY2;
  promtEye();
  sprBar_ = std::make_shared<engine::Container>();
  sprBar_->setName("sprBar");
  sprBar_->setPosition(kBarX, kBarUpY);
  sprMask_ = std::make_shared<engine::ClipContainer>(engine::Rect{0, 0, kWindowWidth, kWindowHeight + r2});
  sprMask_->setName("sprMask");
  sprTool_ = std::make_shared<ItemStrip>();
  sprTool_->setName("sprTool");
  sprBar_->addChild(sprMask_);
  sprMask_->addChild(sprTool_);
  for (const engine::DisplayObjectPtr& part : {engine::DisplayObjectPtr(minorBar_), engine::DisplayObjectPtr(sprBar_),
                                               engine::DisplayObjectPtr(butLeft_), engine::DisplayObjectPtr(butRight_),
                                               engine::DisplayObjectPtr(mainBar_)}) {
    addChild(part);
  }
  barSlide_ = std::make_unique<SubBarSlide>(
      sprBar_, std::vector<engine::DisplayObjectPtr>{sprBar_, butLeft_, butRight_, minorBar_},
      SubBarSlide::Line{sprBar_, kBarDownY}, SubBarSlide::Line{sprBar_, kBarUpY});
  addToolButtons();
  guide_.setPictures(textures_.guide);
  buildTool();
  addMarkers();
  for (const engine::ButtonPtr& arrow : {butLeft_, butRight_}) {
    arrow->addEventListener(engine::events::kTriggered, [this](engine::Event& e) { triggerLR(e); });
  }
  built_ = true;
  dispatchOnMain(hubevents::kLoadingComplete);
}

void Makeup::addToolButtons() {
  for (int tool = 1; tool <= kTools; ++tool) {
    const std::string name = "btool" + std::to_string(tool);
    auto button = namedButton(frame(textures_.page, toolUpFrame(tool, character_)),
                              frame(textures_.page, toolDownFrame(tool, character_)), name);
    button->setPosition(kToolX[tool - 1], kToolY + state().ratioY2);
    button->addEventListener(engine::events::kTriggered, [this, tool](engine::Event&) { triggerMain(tool); });
    addChild(button);
    setMember(name, button);
    butTool_[tool - 1] = button;
  }
}

void Makeup::addMarkers() {
  auto marker = [this](const std::string& name) {
    auto image = namedImage(frame(textures_.page, "selectit"), name, {});
    image->setRotation(kMarkerTurn);
    return image;
  };
  const engine::ButtonPtr& current = butTool_[makeupMainTool_ - 1];
  imgSelectMain_ = marker("imgSelectMain");
  imgSelectMain_->setPosition(current->x(), current->y() - kMarkerAbove);
  imgSelectSub_ = marker("imgSelectSub");
  imgSelectSubInside_ = marker("insidesel");
  for (const engine::ImagePtr& hidden : {imgSelectSub_, imgSelectSubInside_}) {
    hidden->setAlpha(0);
    hidden->setTouchable(false);
  }
  sprTool_->addChild(imgSelectSubInside_);
  sprTool_->setMarker(imgSelectSubInside_.get());
  addChild(imgSelectMain_);
  addChild(imgSelectSub_);
}

void Makeup::removeAsset() {
  Face::release(textures_.stripBackground);
  chain_.cancel();
  for (engine::PictureLoad* load : {&mouthLoad_, &eyeLoad_, &itemLoad_}) load->cancel();
  for (engine::ListenerId* handler : {&fade_, &afterClose_}) {
    removeEventListener(engine::events::kEnterFrame, *handler);
    *handler = 0;
  }
  setPaintHandler(nullptr);
  swipe_.reset();
  barSlide_.reset();
  effects_.stopListening();
  heldEyeWork_.clear();
  for (engine::Timer* timer : {&myTimer2_, &myTimer3_}) {
    timer->stop();
    timer->onTick({});
  }
  textures_.free();
  guide_.dispose();
  purge(*this);
  built_ = false;
  MyShare::saveGame();
}

}  // namespace game
