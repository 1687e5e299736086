#include "game/pages/nail/Nail.h"

#include "engine/app/Engine.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/core/TouchEffect.h"
#include "game/pages/look/LookLoads.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/look/PageParts.h"

namespace game {

using namespace nail;

namespace {

constexpr double kBurstLifespan = 0.6, kBurstSeconds = 0.1;
constexpr double kShieldWidth = 768, kShieldHeight = 1366, kShieldY = -171;
constexpr double kCornerX = 635, kCornerWidth = 133, kCornerHeight = 130;

// The page's own atlases, each with the description its name pairs with.
const std::array<const char*, 4> kPageAtlases = {"assetNail/nailAsset.png", "assetNail/nailPad1.png",
                                                 "assetNail/nailPad2.png", "assetNail/nailPillow.png"};
const look::LookFile kArrowAtlas{"guide/allarrow.png", "guideArrowXML"};

void loadPageAtlas(LoadChain& chain, const std::string& path, engine::TextureAtlasPtr& into) {
  loadAtlas(chain, {path, LoadChain::descriptionName(path)}, into);
}

MyMoviePtr frameClip(const engine::TextureAtlasPtr& atlas, const std::string& prefix, const std::string& name,
                     double x, double y) {
  auto clip = std::make_shared<MyMovie>(atlas->getTextures(prefix), NailHands::kFps, false);
  clip->setName(name);
  clip->setPosition(x, y);
  return clip;
}

}  // namespace

Nail::Nail()
    : Face(kNail),
      chain_([this](int step) { loadStep(step); }),
      guide_(*this) {}

Nail::~Nail() = default;

double Nail::ratioY2() const { return state().ratioY2; }

void Nail::createAsset() {
  character_ = state().selChar.value_or(1) == 2 ? 2 : 1;
  firstTime_ = true;
  chain_.start();
}

std::vector<engine::PictureRequest> Nail::picturesAhead() {
  std::vector<engine::PictureRequest> pictures(kPageAtlases.begin(), kPageAtlases.end());
  pictures.insert(pictures.end(), {look::nailFile().path, look::decorationFile().path});
  if (NailGuide::anyDue()) pictures.push_back(kArrowAtlas.path);
  pictures.push_back(NailStrip::file(kLength));
  return pictures;
}

void Nail::loadStep(int step) {
  switch (step) {
    case 1: return loadPageAtlas(chain_, kPageAtlases[0], pageAtlas_);
    case 2: return loadPageAtlas(chain_, kPageAtlases[1], pad1Atlas_);
    case 3: return loadPageAtlas(chain_, kPageAtlases[2], pad2Atlas_);
    case 4: return loadPageAtlas(chain_, kPageAtlases[3], pillowAtlas_);
    case 5: return loadAtlas(chain_, look::nailFile(), nailAtlas_);
    case 6: return loadAtlas(chain_, look::decorationFile(), decorationAtlas_);
    case 7:
      if (NailGuide::anyDue()) return loadAtlas(chain_, kArrowAtlas, arrowAtlas_);
      return chain_.skip();
    default: build();
  }
}

// Bottom to top: background, pads, pillow, hand, bars, tool buttons, arrows,
// marker, nails, strip, stickers, bracelets, rings, corner shield.
void Nail::build() {
  const CharacterLook& look = state().look(character_);
  guide_.setPictures(arrowAtlas_);
  imgMask_ = shieldImage(kShieldWidth, kShieldHeight, "imgMask");
  imgMask_->setY(kShieldY);
  addScenery();
  addBars();
  addToolButtons();
  addArrows();
  addChild(imgSelectMain_);
  hands_.addNails(*this, nailAtlas_.get(), look);
  strip_ = std::make_unique<NailStrip>(bleft_, bright_, pageAtlas_->getTexture("selectit"), ratioY2());
  addChild(strip_->holder());
  hands_.addDecorations(*this, decorationAtlas_.get(), look);
  for (int side = 0; side < 2; ++side) {
    hands_.bracelet(side).addEventListener(engine::events::kTouch,
                                           [this, side](engine::Event& e) { touchWorn(e, side + 1, false); });
  }
  for (int i = 0; i < kFingers; ++i) {
    hands_.ring(i).addEventListener(engine::events::kTouch, [this, i](engine::Event& e) { touchWorn(e, i + 1, true); });
  }
  imgMask2_ = shieldImage(kCornerWidth, kCornerHeight, "imgMask2");
  imgMask2_->setX(kCornerX);
  addChild(imgMask2_);
  slide_ = std::make_unique<SubBarSlide>(
      shared_from_this(), std::vector<engine::DisplayObjectPtr>{bleft_, bright_, imgNailBar2_, strip_->holder()},
      SubBarSlide::Line{strip_->holder(), kBarDownLine + ratioY2()},
      SubBarSlide::Line{imgNailBar2_, kMinorBarY + ratioY2()});
  numPage_ = kLength;
  loadStrip();
}

// A see-through picture that takes touches (drawn at alpha 0, so it costs no drawing).
engine::ImagePtr Nail::shieldImage(double width, double height, const std::string& name) {
  if (!shieldTexture_) shieldTexture_ = engine::Texture::fromBitmap(engine::Bitmap(1, 1));
  auto image = namedImage(shieldTexture_, name, {0, 0});
  image->setScaleX(width);
  image->setScaleY(height);
  image->setAlpha(0);
  return image;
}

void Nail::addScenery() {
  imgNailBG_ = namedImage(pageAtlas_->getTexture("bg"), "imgNailBG", {-92.75, 418.8});
  addChildAt(imgNailBG_, 0);
  imgTissue_ = namedImage(pageAtlas_->getTexture("tissue"), "imgTissue", {0, 0});
  imgTissue_->setTouchable(false);
  mcPad1_ = frameClip(pad1Atlas_, "pad", "pad1", 0, kShieldY);
  mcPad2_ = frameClip(pad2Atlas_, "pad", "pad2", 0, kShieldY);
  mcPad2_->setVisible(false);
  mcPillow_ = frameClip(pillowAtlas_, "pillow", "pillow", -67.9, -8.85);
  for (const auto& decor : {mcPad1_, mcPad2_, mcPillow_}) {
    decor->addEventListener(engine::events::kTouch, [this](engine::Event& e) { onDecorTouch(e); });
    addChild(decor);
  }
  imgHand_ = namedImage(pageAtlas_->getTexture("hand"), "imgHand", {24.5, kShieldY});
  imgHand_->setTouchable(false);
  addChild(imgHand_);
}

void Nail::addBars() {
  imgNailBar2_ = namedImage(pageAtlas_->getTexture("nailBar2"), "imgNailBar2", {kMinorBarX, kMinorBarY + ratioY2()});
  imgNailBar_ = namedImage(pageAtlas_->getTexture("nailBar1"), "imgNailBar", {0, kMainBarY + ratioY2()});
  addChild(imgNailBar2_);
  addChild(imgNailBar_);
  imgSelectMain_ = namedImage(pageAtlas_->getTexture("selectit"), "imgSelectMain", {kMarkerX, kMarkerY + ratioY2()});
  imgSelectMain_->setRotation(kMarkerTurn);
  imgSelectMain_->setTouchable(false);
}

void Nail::addToolButtons() {
  for (int slot = 0; slot < kToolCount; ++slot) {
    const std::string k = std::to_string(kToolOfSlot[slot]);
    auto button = namedButton(pageAtlas_->getTexture("nailTool" + k), pageAtlas_->getTexture("nailTool" + k + "b"),
                              "btntool" + k);
    button->setPosition(kToolPitch * slot, kToolY + ratioY2());
    button->addEventListener(engine::events::kTriggered, [this](engine::Event& e) { triggerMain(e); });
    addChild(button);
    setMember(button->name(), button);
    tools_[slot] = button;
  }
}

void Nail::addArrows() {
  bleft_ = namedButton(pageAtlas_->getTexture("btnL1"), pageAtlas_->getTexture("btnL2"), "bleft");
  bleft_->setPosition(kLeftArrowX, kArrowY + ratioY2());
  bright_ = namedButton(pageAtlas_->getTexture("btnR1"), pageAtlas_->getTexture("btnR2"), "bright");
  bright_->setPosition(kRightArrowX, kArrowY + ratioY2());
  for (const auto& arrow : {bleft_, bright_}) {
    arrow->addEventListener(engine::events::kTriggered, [this](engine::Event& e) { triggerLR(e); });
    addChild(arrow);
  }
}

void Nail::onDecorTouch(engine::Event& event) {
  const auto* target = static_cast<const engine::DisplayObject*>(event.currentTarget());
  const auto touch = static_cast<engine::TouchEvent&>(event).touchOn(target, engine::TouchPhase::Began);
  if (touch) changeDecorate(*touch, target);
}

bool Nail::onHands(double stageX, double stageY) const {
  const double r2 = ratioY2();
  return nailZones().atStage(stageX, stageY, r2) || ringZones().atStage(stageX, stageY, r2) ||
         wristZones(r2).atStage(stageX, stageY, r2) || palmZones().atStage(stageX, stageY, r2);
}

// A tap on the pillow changes the pillow, except at the right edge and below
// its line, where it changes the pad; a tap on the pad changes it below the
// pillow's line, above the page and at the right edge. Taps on the hands never do.
void Nail::changeDecorate(const engine::Touch& touch, const engine::DisplayObject* on) {
  const double x = touch.globalX, y = touch.globalY, r2 = ratioY2();
  if (onHands(x, y)) return;
  const engine::DisplayObject* visiblePad = mcPad1_->visible() ? mcPad1_.get() : mcPad2_.get();
  const engine::DisplayObject* target = nullptr;
  if (on == mcPillow_.get()) {
    target = x <= kDecorLine && y <= kPillowLine + r2 ? on : visiblePad;
  } else if (y >= kPillowLine + r2 || y < r2 || x > kDecorLine) {
    target = on;
  }
  if (!target) return;
  burst({x, y - r2}, 1);
  SoundLoad::play("changepad");
  advanceDesign(target);
}

// Six pillow designs; the pad's six run through pad 1's four and pad 2's two.
void Nail::advanceDesign(const engine::DisplayObject* target) {
  if (target == mcPillow_.get()) {
    mcPillow_->setCurrentFrame(mcPillow_->currentFrame() >= mcPillow_->numFrames() - 1 ? 0 : mcPillow_->currentFrame() + 1);
    return;
  }
  MyMovie& pad = target == mcPad1_.get() ? *mcPad1_ : *mcPad2_;
  MyMovie& other = &pad == mcPad1_.get() ? *mcPad2_ : *mcPad1_;
  if (pad.currentFrame() < pad.numFrames() - 1) {
    pad.setCurrentFrame(pad.currentFrame() + 1);
    return;
  }
  pad.setVisible(false);
  other.setCurrentFrame(0);
  other.setVisible(true);
}

void Nail::saveTheGame() {
  hands_.writeTo(state().look(character_));
  MyShare::saveGame();
}

void Nail::burst(engine::Point at, double scale, std::optional<double> startSize) {
  auto* engine = engine::Engine::current();
  if (!engine) return;
  auto effect = std::make_shared<TouchEffect>();
  effect->setEmitterPosition(at.x, at.y);
  effect->setLifespan(kBurstLifespan);
  if (startSize) effect->setStartSize(*startSize);
  effect->setScale(scale);
  engine->clock().add(effect);
  addChild(effect);
  effect->start(kBurstSeconds);
}

void Nail::showEffect(const std::string& kind, double x, double y) { effects_.show(*this, kind, x, y); }

void Nail::removeAsset() {
  chain_.cancel();
  if (strip_) strip_->release();
  if (hands_.made()) saveTheGame();
  for (auto* atlas : {&pageAtlas_, &pad1Atlas_, &pad2Atlas_, &pillowAtlas_, &nailAtlas_, &decorationAtlas_, &arrowAtlas_}) {
    Face::release(*atlas);
  }
  Face::release(shieldTexture_);
  guide_.takeDown();
  slide_.reset();  // it holds the page, which delivers its frames
  setNailTouches(false);
  setRemover(false);
  onNextFrame(nullptr);
  effects_.stopListening();
  purge(*this);
  hands_.forget();
  MyShare::saveGame();
}

}  // namespace game
