// The face layers of the makeup page and the eye states.
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/makeup/Makeup.h"
#include "game/pages/makeup/MakeupLayout.h"

namespace game {
namespace {

using namespace makeup;

constexpr int kFirstFaceIndex = 3;  // above the background, the shirt and the body

void playClip(const MyMoviePtr& clip) {
  if (clip) clip->playMC();
}

void holdFrame(const MyMoviePtr& clip, int frame) {
  if (!clip) return;
  clip->stopMC();
  clip->setCurrentFrame(frame);
}

}  // namespace

LookRenderer Makeup::renderer() const {
  return LookRenderer(state().look(character_), character_, closeUpFace(character_), 1);
}

std::array<engine::DisplayObject*, 9> Makeup::faceInOrder() const {
  return {face_.cheekL.get(), face_.cheekR.get(), face_.mouth.get(), face_.eshadowL.get(), face_.eshadowR.get(),
          face_.eyeL.get(),   face_.eyeR.get(),   face_.lashL.get(), face_.lashR.get()};
}

// Where a layer goes: above every face layer before it in the fixed order
// that is there now, so an absent layer leaves no gap in the depths.
int Makeup::layerIndex(const engine::DisplayObject* layer) const {
  int index = kFirstFaceIndex;
  for (const engine::DisplayObject* below : faceInOrder()) {
    if (below == layer) break;
    if (below) ++index;
  }
  return index;
}

// The face takes no touches: a rub that began over a layer goes on when the
// layer is made again under the finger.
void Makeup::keepFaceUntouchable() {
  for (engine::DisplayObject* layer : faceInOrder()) {
    if (layer) layer->setTouchable(false);
  }
}

// The first build: every layer from the pictures of the load chain; the
// eyes start closed and the lashes follow them.
void Makeup::addFaceLayers() {
  updateCheek();
  LayerSlot mouthSlot(*this, layerIndex(face_.mouth.get()));
  face_.mouth = renderer().addMouth(textures_.face.mouth, mouthSlot);
  keepFaceUntouchable();
  updateES();
  createEye();
  updateLash();
}

void Makeup::updateCheek() {
  LayerSlot slot(*this, layerIndex(face_.cheekL.get()));
  std::tie(face_.cheekL, face_.cheekR) = renderer().addCheeks(textures_.face.cheek.get(), slot);
  keepFaceUntouchable();
}

void Makeup::updateES() {
  LayerSlot slot(*this, layerIndex(face_.eshadowL.get()));
  std::tie(face_.eshadowL, face_.eshadowR) = renderer().addEyeshadow(textures_.face.eyeshadow.get(), slot);
  keepFaceUntouchable();
}

// The lashes at the record's levels, each at the frame of its eye; in
// clean-up only the open (or opening) eyes move on, elsewhere all four do.
void Makeup::updateLash() {
  withEyes([this] {
    LayerSlot slot(*this, layerIndex(face_.lashL.get()));
    std::tie(face_.lashL, face_.lashR) = renderer().addLashes(textures_.face.lash.get(), slot);
    keepFaceUntouchable();
    const int left = face_.eyeL->currentFrame(), right = face_.eyeR->currentFrame();
    holdFrame(face_.eyeL, left);
    holdFrame(face_.lashL, left);
    holdFrame(face_.eyeR, right);
    holdFrame(face_.lashR, right);
    if (makeupMainTool_ != kCleanUp) {
      playAllEyes();
      return;
    }
    for (const auto& [eye, lash] : {std::pair{face_.eyeL, face_.lashL}, std::pair{face_.eyeR, face_.lashR}}) {
      if (eye->currentFrame() == MyMovie::kClosedFrame) continue;
      eye->playMC();
      lash->playMC();
    }
    restartTimer(myTimer2_);
  });
}

// The newest mouth asked for is the one shown: a newer request drops an
// older load still under way, and the old picture stays until the new one is in.
void Makeup::updateMouth() {
  const look::LookFile file = look::mouthFile(character_, state().look(character_).mouth);
  mouthLoad_ = engine::FileLoader::loadPicture(file.path, [this](engine::Bitmap bitmap) { createMouth(bitmap); });
}

void Makeup::createMouth(engine::Bitmap& bitmap) {
  Face::release(textures_.face.mouth);
  const int index = layerIndex(face_.mouth.get());
  removeAndDispose(face_.mouth);
  textures_.face.mouth = LoadChain::texture(bitmap);
  LayerSlot slot(*this, index);
  face_.mouth = renderer().addMouth(textures_.face.mouth, slot);
  keepFaceUntouchable();
}

// Both eyes again from the record: the left picture, then the right one.
void Makeup::updateEye() { loadEye(true); }

void Makeup::loadEye(bool left) {
  const CharacterLook& look = state().look(character_);
  const look::LookFile file = look::eyeFile(character_, left ? look.eyel : look.eyer);
  engine::TextureAtlasPtr& atlas = left ? textures_.face.eyeLeft : textures_.face.eyeRight;
  Face::release(atlas);
  eyeLoad_ = engine::FileLoader::loadPicture(file.path, [this, left, file, &atlas](engine::Bitmap bitmap) {
    atlas = LoadChain::atlas(bitmap, file.description);
    if (left) return loadEye(false);
    createEye();
  });
}

// Both eye clips in their places, closed; outside the first build they open
// from there, the lens or shadow items take touches again and the eye work
// held back meanwhile runs.
void Makeup::createEye() {
  LayerSlot slot(*this, layerIndex(face_.eyeL.get()));
  std::tie(face_.eyeL, face_.eyeR) =
      renderer().addEyes(textures_.face.eyeLeft.get(), textures_.face.eyeRight.get(), slot);
  holdFrame(face_.eyeL, MyMovie::kClosedFrame);
  holdFrame(face_.eyeR, MyMovie::kClosedFrame);
  keepFaceUntouchable();
  if (!built_) return;
  promtEye();
  setItemsTouchable(true);
  std::vector<std::function<void()>> held;
  held.swap(heldEyeWork_);
  for (const auto& work : held) withEyes(work);
}

void Makeup::withEyes(std::function<void()> work) {
  if (eyesIn() && !afterClose_) {
    work();
    return;
  }
  heldEyeWork_.push_back(std::move(work));
}

// The one way the tools change the face: the field is written, the layer
// pair rebuilt (the eyes and the mouth load first), the change's sound and
// sparkle shown, and the game saved at once.
void Makeup::updateFace(int select, int type) {
  CharacterLook& look = state().look(character_);
  switch (type) {
    case kEye:
      removeAndDispose(face_.eyeL);
      removeAndDispose(face_.eyeR);
      writeSide(select, look.eyel, look.eyer);
      updateEye();
      if (select != 1) showEffect(side_ == "left" ? "eyeL" : "eyeR");
      break;
    case kLash:
      removeAndDispose(face_.lashL);
      removeAndDispose(face_.lashR);
      if (look.lashl != 1 || look.lashr != 1) SoundLoad::play("playlash");
      updateLash();
      break;
    case kShadow:
      removeAndDispose(face_.eshadowL);
      removeAndDispose(face_.eshadowR);
      writeSide(select, look.eshadowl, look.eshadowr);
      updateES();
      break;
    case kBlush:
      removeAndDispose(face_.cheekL);
      removeAndDispose(face_.cheekR);
      SoundLoad::play("playcheek");
      writeSide(select, look.cheekl, look.cheekr);
      updateCheek();
      break;
    case kMouth:
      look.mouth = select;
      updateMouth();
      break;
  }
  MyShare::saveGame();
}

void Makeup::writeSide(int select, int& left, int& right) { (side_ == "left" ? left : right) = select; }

void Makeup::showEffect(const std::string& kind) { effects_.show(*this, kind); }

// Eyes and lashes all on the left eye's frame, playing together.
void Makeup::promtEye() {
  withEyes([this] {
    const int frame = face_.eyeL->currentFrame();
    for (const MyMoviePtr& clip : {face_.eyeL, face_.eyeR, face_.lashL, face_.lashR}) holdFrame(clip, frame);
    playAllEyes();
  });
}

void Makeup::playAllEyes() {
  for (const MyMoviePtr& clip : {face_.eyeL, face_.eyeR, face_.lashL, face_.lashR}) playClip(clip);
}

void Makeup::stopAllEyes() {
  for (const MyMoviePtr& clip : {face_.eyeL, face_.eyeR, face_.lashL, face_.lashR}) {
    if (clip) clip->stopMC();
  }
}

void Makeup::checkface() {
  const CharacterLook& look = state().look(character_);
  meesl_ = look.eshadowl != 1;
  meesr_ = look.eshadowr != 1;
}

void Makeup::closeEye(const MyMoviePtr& eye, const MyMoviePtr& lash) {
  if (eye->currentFrame() == MyMovie::kClosedFrame) {
    holdFrame(eye, MyMovie::kClosedFrame);
    holdFrame(lash, MyMovie::kClosedFrame);
    return;
  }
  eye->playClose();
  if (lash) lash->playClose();
}

void Makeup::openEye(const MyMoviePtr& eye, const MyMoviePtr& lash) {
  if (eye->currentFrame() == MyMovie::kClosedFrame) {
    eye->playOpen();
    if (lash) lash->playOpen();
    return;
  }
  holdFrame(eye, MyMovie::kOpenFrame);
  holdFrame(lash, MyMovie::kOpenFrame);
}

// The eye-state check: each shadowed (meesl / meesr) eye closes; with both
// eyes free they open, and once both stand open they blink on together.
void Makeup::changeFace() {
  if (meesl_ || meesr_) {
    meesl_ ? closeEye(face_.eyeL, face_.lashL) : openEye(face_.eyeL, face_.lashL);
    meesr_ ? closeEye(face_.eyeR, face_.lashR) : openEye(face_.eyeR, face_.lashR);
    return;
  }
  if (face_.eyeL->currentFrame() == MyMovie::kOpenFrame && face_.eyeR->currentFrame() == MyMovie::kOpenFrame) {
    playAllEyes();
    promtEye();
    return;
  }
  openEye(face_.eyeL, face_.lashL);
  openEye(face_.eyeR, face_.lashR);
  restartTimer(myTimer3_);
}

void Makeup::restartTimer(engine::Timer& timer) {
  timer.reset();
  timer.start();
}

void Makeup::setItemsTouchable(bool touchable) {
  if (makeupMainTool_ != kLenses && makeupMainTool_ != kEyeshadow) return;
  for (const engine::ButtonPtr& item : items_) item->setTouchable(touchable);
}

}  // namespace game
