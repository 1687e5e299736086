#include "game/pages/makeup/MakeupFace.h"

#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/makeup/Makeup.h"
#include "game/pages/makeup/MakeupLayout.h"

namespace game::makeup {
namespace {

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

MakeupFace::MakeupFace(Makeup& page)
    : page_(page), myTimer2_(kLongCheckMs, 1), myTimer3_(kShortCheckMs, 1) {
  myTimer2_.onTick([this] {
    myTimer2_.stop();
    withEyes([this] { changeFace(); });
  });
  myTimer3_.onTick([this] {
    myTimer3_.stop();
    withEyes([this] { changeFace(); });
  });
}

std::array<engine::DisplayObject*, 9> MakeupFace::faceInOrder() const {
  const FaceLayers& l = layers_;
  return {l.cheekL.get(), l.cheekR.get(), l.mouth.get(), l.eshadowL.get(), l.eshadowR.get(),
          l.eyeL.get(),   l.eyeR.get(),   l.lashL.get(), l.lashR.get()};
}

// Where a layer goes: above every face layer before it in the fixed order
// that is there now, so an absent layer leaves no gap in the depths.
int MakeupFace::layerIndex(const engine::DisplayObject* layer) const {
  int index = kFirstFaceIndex;
  for (const engine::DisplayObject* below : faceInOrder()) {
    if (below == layer) break;
    if (below) ++index;
  }
  return index;
}

// The face takes no touches: a rub that began over a layer goes on when the
// layer is made again under the finger.
void MakeupFace::keepFaceUntouchable() {
  for (engine::DisplayObject* layer : faceInOrder()) {
    if (layer) layer->setTouchable(false);
  }
}

// The first build: every layer from the pictures of the load chain; the
// eyes start closed and the lashes follow them.
void MakeupFace::addLayers() {
  updateCheek();
  LayerSlot mouthSlot(page_, layerIndex(layers_.mouth.get()));
  layers_.mouth = page_.renderer().addMouth(page_.textures().face.mouth, mouthSlot);
  keepFaceUntouchable();
  updateES();
  createEye();
  updateLash();
}

void MakeupFace::updateCheek() {
  LayerSlot slot(page_, layerIndex(layers_.cheekL.get()));
  std::tie(layers_.cheekL, layers_.cheekR) = page_.renderer().addCheeks(page_.textures().face.cheek.get(), slot);
  keepFaceUntouchable();
}

void MakeupFace::updateES() {
  LayerSlot slot(page_, layerIndex(layers_.eshadowL.get()));
  std::tie(layers_.eshadowL, layers_.eshadowR) =
      page_.renderer().addEyeshadow(page_.textures().face.eyeshadow.get(), slot);
  keepFaceUntouchable();
}

// The lashes at the record's levels, each at the frame of its eye; in
// clean-up only the open (or opening) eyes move on, elsewhere all four do.
void MakeupFace::updateLash() {
  withEyes([this] {
    LayerSlot slot(page_, layerIndex(layers_.lashL.get()));
    std::tie(layers_.lashL, layers_.lashR) = page_.renderer().addLashes(page_.textures().face.lash.get(), slot);
    keepFaceUntouchable();
    const int left = layers_.eyeL->currentFrame(), right = layers_.eyeR->currentFrame();
    holdFrame(layers_.eyeL, left);
    holdFrame(layers_.lashL, left);
    holdFrame(layers_.eyeR, right);
    holdFrame(layers_.lashR, right);
    if (page_.toolBar().makeupMainTool() != kCleanUp) {
      playAllEyes();
      return;
    }
    for (const auto& [eye, lash] : {std::pair{layers_.eyeL, layers_.lashL}, std::pair{layers_.eyeR, layers_.lashR}}) {
      if (eye->currentFrame() == MyMovie::kClosedFrame) continue;
      eye->playMC();
      lash->playMC();
    }
    restartTimer(myTimer2_);
  });
}

// The newest mouth asked for is the one shown: a newer request drops an
// older load still under way, and the old picture stays until the new one is in.
void MakeupFace::updateMouth() {
  const look::LookFile file = look::mouthFile(page_.character(), state().look(page_.character()).mouth);
  mouthLoad_ = engine::FileLoader::loadPicture(file.path, [this](engine::Bitmap bitmap) { createMouth(bitmap); });
}

void MakeupFace::createMouth(engine::Bitmap& bitmap) {
  Face::release(page_.textures().face.mouth);
  const int index = layerIndex(layers_.mouth.get());
  Face::removeAndDispose(layers_.mouth);
  page_.textures().face.mouth = LoadChain::texture(bitmap);
  LayerSlot slot(page_, index);
  layers_.mouth = page_.renderer().addMouth(page_.textures().face.mouth, slot);
  keepFaceUntouchable();
}

// Both eyes again from the record: the left picture, then the right one.
void MakeupFace::updateEye() { loadEye(true); }

void MakeupFace::loadEye(bool left) {
  const CharacterLook& look = state().look(page_.character());
  const look::LookFile file = look::eyeFile(page_.character(), left ? look.eyel : look.eyer);
  engine::TextureAtlasPtr& atlas = left ? page_.textures().face.eyeLeft : page_.textures().face.eyeRight;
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
void MakeupFace::createEye() {
  LayerSlot slot(page_, layerIndex(layers_.eyeL.get()));
  std::tie(layers_.eyeL, layers_.eyeR) =
      page_.renderer().addEyes(page_.textures().face.eyeLeft.get(), page_.textures().face.eyeRight.get(), slot);
  holdFrame(layers_.eyeL, MyMovie::kClosedFrame);
  holdFrame(layers_.eyeR, MyMovie::kClosedFrame);
  keepFaceUntouchable();
  if (!page_.built()) return;
  promtEye();
  page_.toolBar().setItemsTouchable(true);
  std::vector<std::function<void()>> held;
  held.swap(heldEyeWork_);
  for (const auto& work : held) withEyes(work);
}

void MakeupFace::withEyes(std::function<void()> work) {
  if (eyesIn() && !afterClose_) {
    work();
    return;
  }
  heldEyeWork_.push_back(std::move(work));
}

// The one way the tools change the face: the field is written, the layer
// pair rebuilt (the eyes and the mouth load first), the change's sound and
// sparkle shown, and the game saved at once.
void MakeupFace::updateFace(int select, int type) {
  CharacterLook& look = state().look(page_.character());
  switch (type) {
    case kEye:
      Face::removeAndDispose(layers_.eyeL);
      Face::removeAndDispose(layers_.eyeR);
      writeSide(select, look.eyel, look.eyer);
      updateEye();
      if (select != 1) showEffect(side_ == "left" ? "eyeL" : "eyeR");
      break;
    case kLash:
      Face::removeAndDispose(layers_.lashL);
      Face::removeAndDispose(layers_.lashR);
      if (look.lashl != 1 || look.lashr != 1) SoundLoad::play("playlash");
      updateLash();
      break;
    case kShadow:
      Face::removeAndDispose(layers_.eshadowL);
      Face::removeAndDispose(layers_.eshadowR);
      writeSide(select, look.eshadowl, look.eshadowr);
      updateES();
      break;
    case kBlush:
      Face::removeAndDispose(layers_.cheekL);
      Face::removeAndDispose(layers_.cheekR);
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

void MakeupFace::writeSide(int select, int& left, int& right) { (side_ == "left" ? left : right) = select; }

void MakeupFace::showEffect(const std::string& kind) { effects_.show(page_, kind); }

// Eyes and lashes all on the left eye's frame, playing together.
void MakeupFace::promtEye() {
  withEyes([this] {
    const int frame = layers_.eyeL->currentFrame();
    for (const MyMoviePtr& clip : {layers_.eyeL, layers_.eyeR, layers_.lashL, layers_.lashR}) holdFrame(clip, frame);
    playAllEyes();
  });
}

void MakeupFace::playAllEyes() {
  for (const MyMoviePtr& clip : {layers_.eyeL, layers_.eyeR, layers_.lashL, layers_.lashR}) playClip(clip);
}

void MakeupFace::stopAllEyes() {
  for (const MyMoviePtr& clip : {layers_.eyeL, layers_.eyeR, layers_.lashL, layers_.lashR}) {
    if (clip) clip->stopMC();
  }
}

void MakeupFace::checkface() {
  const CharacterLook& look = state().look(page_.character());
  meesl_ = look.eshadowl != 1;
  meesr_ = look.eshadowr != 1;
}

void MakeupFace::closeEye(const MyMoviePtr& eye, const MyMoviePtr& lash) {
  if (eye->currentFrame() == MyMovie::kClosedFrame) {
    holdFrame(eye, MyMovie::kClosedFrame);
    holdFrame(lash, MyMovie::kClosedFrame);
    return;
  }
  eye->playClose();
  if (lash) lash->playClose();
}

void MakeupFace::openEye(const MyMoviePtr& eye, const MyMoviePtr& lash) {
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
void MakeupFace::changeFace() {
  if (meesl_ || meesr_) {
    meesl_ ? closeEye(layers_.eyeL, layers_.lashL) : openEye(layers_.eyeL, layers_.lashL);
    meesr_ ? closeEye(layers_.eyeR, layers_.lashR) : openEye(layers_.eyeR, layers_.lashR);
    return;
  }
  if (layers_.eyeL->currentFrame() == MyMovie::kOpenFrame && layers_.eyeR->currentFrame() == MyMovie::kOpenFrame) {
    playAllEyes();
    promtEye();
    return;
  }
  openEye(layers_.eyeL, layers_.lashL);
  openEye(layers_.eyeR, layers_.lashR);
  restartTimer(myTimer3_);
}

void MakeupFace::restartTimer(engine::Timer& timer) {
  timer.reset();
  timer.start();
}

// Both eyes close; once the left one is shut, the eye of the side takes the
// value `getthat` (the eye reset adds its wash sparkle). The run belongs to
// the tool that started it, whatever tool is current when it ends, and eye
// checks asked for meanwhile wait for the new eyes.
void MakeupFace::startClosingRun(bool eyeReset) {
  withEyes([this, eyeReset] {
    stopAllEyes();
    for (const MyMoviePtr& clip : {layers_.eyeL, layers_.eyeR, layers_.lashL, layers_.lashR}) {
      if (clip) clip->playClose();
    }
    afterClose_ = page_.addEventListener(engine::events::kEnterFrame, [this, eyeReset](engine::Event&) {
      if (!eyesIn() || layers_.eyeL->currentFrame() != MyMovie::kClosedFrame) return;
      page_.removeEventListener(engine::events::kEnterFrame, afterClose_);
      afterClose_ = 0;
      SoundLoad::play("star");
      if (eyeReset) showEffect("washHair");
      updateFace(getthat_, kEye);
    });
  });
}

// Eyeshadow closes both eyes, clean-up the shadowed ones, any other tool opens them.
void MakeupFace::toolChanged(int tool) {
  myTimer2_.stop();
  if (tool == kEyeshadow) {
    meesl_ = meesr_ = true;
  } else if (tool == kCleanUp) {
    checkface();
  } else {
    meesl_ = meesr_ = false;
  }
  restartTimer(myTimer3_);
}

void MakeupFace::recheckShadow() {
  checkface();
  restartTimer(myTimer2_);
}

void MakeupFace::stop() {
  for (engine::PictureLoad* load : {&mouthLoad_, &eyeLoad_}) load->cancel();
  page_.removeEventListener(engine::events::kEnterFrame, afterClose_);
  afterClose_ = 0;
  effects_.stopListening();
  heldEyeWork_.clear();
  for (engine::Timer* timer : {&myTimer2_, &myTimer3_}) {
    timer->stop();
    timer->onTick({});
  }
}

}  // namespace game::makeup
