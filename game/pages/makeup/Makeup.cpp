/*
 * Loads and lays out the close-up page, then takes it down again. createAsset fixes the character
 * and starts a chain that calls loadMakeupTexture with a step number; steps 1 to 12 fill
 * textures_, and the step after them builds the display from it. The parts then work from those
 * shared textures and the look record, and removeAsset ends pending loads before it frees the
 * textures.
 */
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

// An unset selection, or any value but 2, counts as character 1, so the result can pick a look or
// a file without another check.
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
      face_(*this),
      toolBar_(*this),
      applicators_(*this),
      eyeTools_(*this),
      rubbingTools_(*this),
      cleanUp_(*this) {}

Makeup::~Makeup() = default;

void Makeup::createAsset() {
  // Fixed here for the whole load, so a later change of selection cannot mix the pictures of two
  // characters.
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
  // No page need exist yet, so the character comes from the state and not from character_. The
  // list has to match the steps of loadMakeupTexture: a picture added to one belongs in the other.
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
      // skip() takes the place of a load, so the chain goes on although this step has nothing to
      // fetch.
      if (allGuidesDone()) return chain_.skip();
      return loadAtlas(chain_, kGuideAtlas, textures_.guide);
    case 8:
      // A free cut needs two atlases, the head here and the side in step 9; a named style is one
      // picture, so step 9 is then skipped.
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

LookRenderer Makeup::renderer() const {
  // Made anew at each call, so a layer rebuilt by updateFace shows the value just written to the
  // record.
  return LookRenderer(state().look(character_), character_, closeUpFace(character_), 1);
}

void Makeup::build() {
  // The fixed pictures take depths 0 to 2 first, because MakeupFace inserts its layers from index
  // 3 up. The hair can go on before the face, as the layers slide in beneath it.
  addFixedPictures();
  addHair();
  face_.addLayers();
  goDispatch();
}

void Makeup::addFixedPictures() {
  auto frame = [this](const std::string& name) { return look::lookFrame(textures_.page.get(), name); };
  addChildAt(namedImage(textures_.background, "background", kBackgroundAt), 0);
  addChildAt(namedImage(frame(character_ == 2 ? "makeupShirt2" : "makeupShirt1"), "shirt", kShirtAt), 1);
  addChildAt(namedImage(frame(character_ == 2 ? "zuliCute" : "tivanaCute"), "body", bodyAt(character_)), 2);
  toolBar_.makeBars();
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

// The face is built: the eyes start in step, the bars and tool buttons
// come in with the lens bar, and the page is ready.
void Makeup::goDispatch() {
  face_.promtEye();
  guide_.setPictures(textures_.guide);
  toolBar_.addBars();
  // Set only now because createEye checks it: during the first build it must return before it
  // starts the eyes and unlocks the items.
  built_ = true;
  dispatchOnMain(hubevents::kLoadingComplete);
}

void Makeup::showMask(bool shown) {
  if (shown) {
    addChild(imgMask_);
  } else {
    removeChild(imgMask_);
  }
}

void Makeup::removeAsset() {
  toolBar_.stop();
  // Cancelled before the textures go, since a late step could fill them again or run build on a
  // page being taken down. face_.stop does the same for the mouth and eye loads.
  chain_.cancel();
  cleanUp_.stop();
  face_.stop();
  textures_.free();
  guide_.dispose();
  purge(*this);
  built_ = false;
  MyShare::saveGame();
}

}  // namespace game
