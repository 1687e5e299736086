/*
 * Loads the nail page's atlases one after another, builds the page from them, and saves and frees
 * everything when it goes. createAsset starts chain_, whose steps come back to loadStep until the
 * last one calls build. The work on the nails is left to members such as hands_, tools_ and
 * polish_, which build fills and removeAsset stops. The look in shared state is read in build and
 * written back by saveTheGame.
 */
#include "game/pages/nail/Nail.h"

#include "engine/app/Engine.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/core/TouchEffect.h"
#include "game/layout/NailPlaces.h"
#include "game/pages/look/LookLoads.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/look/PageParts.h"

namespace game {

using namespace nail;

namespace {

constexpr double kBurstLifespan = 0.6, kBurstSeconds = 0.1;
constexpr double kCornerX = 635, kCornerWidth = 133, kCornerHeight = 130;

// The page's own atlases, each with the description its name pairs with.
const std::array<const char*, 4> kPageAtlases = {"assetNail/nailAsset.png", "assetNail/nailPad1.png",
                                                 "assetNail/nailPad2.png", "assetNail/nailPillow.png"};
const look::LookFile kArrowAtlas{"guide/allarrow.png", "guideArrowXML"};

// The description's name is derived from the picture's path, so a page atlas needs only its path
// listed.
void loadPageAtlas(LoadChain& chain, const std::string& path, engine::TextureAtlasPtr& into) {
  loadAtlas(chain, {path, LoadChain::descriptionName(path)}, into);
}

}  // namespace

Nail::Nail()
    : Face(kNail),
      chain_([this](int step) { loadStep(step); }),
      guide_(*this) {}

Nail::~Nail() = default;

double Nail::ratioY2() const { return state().ratioY2; }

void Nail::createAsset() {
  // Any choice other than 2, and no choice at all, gives character 1. It is set before the chain
  // starts because build picks the look by it.
  character_ = state().selChar.value_or(1) == 2 ? 2 : 1;
  chain_.start();
}

// Names the pictures that loadStep will ask for, under the same guide condition, and adds the
// length strip. A picture added to the steps belongs here too.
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
      // With no guide due there is nothing to load, but the chain must still be moved on, or build
      // would never be reached.
      return chain_.skip();
    default: build();
  }
}

// Bottom to top: background, pads, pillow, hand, bars, tool buttons, arrows,
// marker, nails, strip, stickers, bracelets, rings, corner shield.
void Nail::build() {
  // The order of the calls below sets what lies over what, so moving one changes the picture and
  // which part gets a touch. tools_.start comes last, when the parts it may use exist.
  const CharacterLook& look = state().look(character_);
  guide_.setPictures(arrowAtlas_);
  tools_.makeShield();
  addScenery();
  tools_.addBars(*pageAtlas_);
  hands_.addNails(*this, nailAtlas_.get(), look);
  tools_.addStrip(*pageAtlas_);
  hands_.addDecorations(*this, decorationAtlas_.get(), look);
  decorate_.listenToWorn();
  // Only x is set, so the shield covers x 635 to 768 and y 0 to 130.
  imgMask2_ = shieldImage(kCornerWidth, kCornerHeight, "imgMask2");
  imgMask2_->setX(kCornerX);
  addChild(imgMask2_);
  tools_.start();
}

// Drawn at alpha 0, so it costs no drawing.
engine::ImagePtr Nail::shieldImage(double width, double height, const std::string& name) {
  // One 1 by 1 texture is made on first use and shared by later shields. Because it is a single
  // pixel, the scale equals the size: scales of 133 and 130 give a 133 by 130 shield.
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
  polish_.makeTissue(pageAtlas_->getTexture("tissue"));
  pads_.add(pad1Atlas_, pad2Atlas_, pillowAtlas_);
  imgHand_ = namedImage(pageAtlas_->getTexture("hand"), "imgHand", layout::kHandPictureAt);
  // The hand's picture is large and only for show, so it must not take touches.
  imgHand_->setTouchable(false);
  addChild(imgHand_);
}

void Nail::saveTheGame() {
  // The hands' state goes into the character's look first; saving before that would store the old
  // look.
  hands_.writeTo(state().look(character_));
  MyShare::saveGame();
}

void Nail::burst(engine::Point at, double scale, std::optional<double> startSize) {
  auto* engine = engine::Engine::current();
  // Without a running engine there is no clock to drive the effect, so none is made.
  if (!engine) return;
  auto effect = std::make_shared<TouchEffect>();
  effect->setEmitterPosition(at.x, at.y);
  effect->setLifespan(kBurstLifespan);
  if (startSize) effect->setStartSize(*startSize);
  effect->setScale(scale);
  // The clock advances the effect and addChild shows it; it needs both before it starts.
  engine->clock().add(effect);
  addChild(effect);
  effect->start(kBurstSeconds);
}

void Nail::showEffect(const std::string& kind, double x, double y) { effects_.show(*this, kind, x, y); }

void Nail::removeAsset() {
  // Comes first so that no later step can load into, or build, a page that is leaving.
  chain_.cancel();
  tools_.releaseStrip();
  // If the page goes before build has made the hands, there is nothing to write, and the saved
  // look must stay as it is. The write has to come before forget below.
  if (hands_.made()) saveTheGame();
  for (auto* atlas : {&pageAtlas_, &pad1Atlas_, &pad2Atlas_, &pillowAtlas_, &nailAtlas_, &decorationAtlas_, &arrowAtlas_}) {
    Face::release(*atlas);
  }
  Face::release(shieldTexture_);
  guide_.takeDown();
  tools_.stop();
  polish_.stop();
  effects_.stopListening();
  purge(*this);
  hands_.forget();
  // Saves once more even when the hands were never made.
  MyShare::saveGame();
}

}  // namespace game
