/*
 * Runs the washing of the hair as a chain of steps kept in the page: shower, shampoo, rinse, dry,
 * brush. Taking the right tool sets the step to busy, and the end of that action sets the next
 * step, marks the next tool and advances the guide. Shower and shampoo come in through onTool(),
 * while dryer and brush are picked up by touchDryAndComb() and then dragged. Progress is counted
 * in rubbed cells, blown frames and brush strokes, each shown on the same bar. Listeners sit on
 * the page and call back into this object, so stop() must remove them before it goes.
 */
#include "game/pages/hair/WashStage.h"

#include <numeric>

#include "engine/runtime/Random.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "game/pages/hair/Hair.h"
#include "game/pages/hair/WashZones.h"
#include "game/pages/look/LookFrames.h"
#include "game/pages/look/PageParts.h"

namespace game::hair {
namespace {

constexpr int kShowerTool = 0, kShampooTool = 1, kDryerTool = 2, kBrushTool = 3;
// Per frame: foam at alpha 1 reaches 0 after 50 frames and has moved 15 down by then.
constexpr double kFoamFade = 0.02, kFoamFall = 0.3;
// In cut-field order, top cut and slide first, then right, then left: short hair starts with its
// sides at cut 5 and slide 3, while long hair starts at 1 throughout.
constexpr std::array<int, 6> kShortBaseLevels{1, 1, 5, 3, 5, 3};
constexpr std::array<int, 6> kLongBaseLevels{1, 1, 1, 1, 1, 1};

MyMoviePtr clipOf(const engine::TextureAtlas* atlas, const char* prefix, const char* name, double fps, bool loop,
                  engine::Point at) {
  auto clip = std::make_shared<MyMovie>(look::lookClipFrames(atlas, prefix), fps, loop);
  clip->setName(name);
  clip->setPosition(at.x, at.y);
  return clip;
}

template <class Object>
void removeAll(std::vector<std::shared_ptr<Object>>& objects) {
  for (auto& object : objects) object->removeFromParent(true);
  objects.clear();
}

// The middle line itself counts as left.
bool onLeftHalf(double x) { return x <= WashStage::kScreenMiddle; }

void playSound(const char* name) { SoundLoad::play(name); }

}  // namespace

WashStage::WashStage(Hair& page) : page_(page) {}

WashStage::~WashStage() {
  // Goes first, so that no listener can reach the clips, dryer or comb once they are disposed. The
  // page must still exist here.
  stop();
  for (MyMoviePtr* clip : {&mcShampoo_, &blueBackHair_, &showerHair_, &combClips_[0], &combClips_[1], &combClips_[2]}) {
    Face::removeAndDispose(*clip);
  }
  removeAll(bubbles_);
  Face::removeAndDispose(dryer_);
  Face::removeAndDispose(comb_);
}

// The pick-up listener runs from the first step, so that reaching for the dryer or brush too early
// is answered with the "wrong" sound.
void WashStage::begin() {
  page_.setStep(Hair::kShower);
  listen(touchDryAndComb_, &WashStage::touchDryAndComb);
}

// Can be called in any step and more than once, because ids of 0 are skipped and the others are
// zeroed. Touch and frame listeners need separate loops, as they are removed under different event
// types.
void WashStage::stop() {
  for (engine::ListenerId* id : {&touchDryAndComb_, &touchWash_, &touchDryer_, &touchBrush_}) unlisten(*id);
  for (engine::ListenerId* id : {&shampooWatch_, &foamFall_, &dryProgress_}) {
    if (*id) page_.removeEventListener(engine::events::kEnterFrame, *id);
    *id = 0;
  }
}

// Overwrites the id without looking at it, so call it only while that id is 0; otherwise the
// earlier listener could no longer be removed.
void WashStage::listen(engine::ListenerId& id, void (WashStage::*handler)(const Touch&)) {
  id = page_.addEventListener(engine::events::kTouch, [this, handler](engine::Event& event) {
    (this->*handler)(static_cast<engine::TouchEvent&>(event).touch());
  });
}

void WashStage::unlisten(engine::ListenerId& id) {
  if (id) page_.removeEventListener(engine::events::kTouch, id);
  id = 0;
}

double WashStage::pageY(const Touch& touch) const { return touch.globalY - state().ratioY2; }

void WashStage::wrong() { playSound("wrong"); }

// The right tool: the guide step comes down, "press", the marker, busy.
void WashStage::takeTool(int index) {
  page_.guide().takeDown();
  playSound("press");
  page_.markToolInUse(*page_.toolButton(index));
  // While the step is busy no tool matches, so onTool() answers a second press with wrong() and
  // the action cannot start twice.
  page_.setStep(Hair::kBusy);
}

void WashStage::stepDone(int nextTool) {
  playSound("star");
  page_.showEffect("washHair");
  page_.markNextTool(*page_.toolButton(nextTool));
}

// Names other than these two are ignored, because dryer and brush are handled by
// touchDryAndComb(). The shower button serves two steps, told apart by the page's step.
void WashStage::onTool(const std::string& name) {
  const int step = page_.step();
  if (name == "btntool1") {
    if (step == Hair::kShower) return startShower();
    if (step == Hair::kRinse) return startRinse();
    return wrong();
  }
  if (name == "btntool2") {
    if (step == Hair::kShampoo) return startShampoo();
    return wrong();
  }
}

// --- Showers ---

void WashStage::startShower() {
  takeTool(kShowerTool);
  page_.dispatchOnMain(hubevents::kStopAnimate);
  page_.playWash(1, [this] { showShower(); }, [this] { afterWash(); });
}

void WashStage::showShower() {
  showerHair_ = clipOf(page_.textures().tools.get(), "showerAni", "showerHair", 25, true, {135, 150});
  page_.addChild(showerHair_);
  showerHair_->playMC();
  // Both showers come through here. The first finds no bubbles; the rinse finds those made while
  // rubbing, and they start to fade with the water.
  if (!bubbles_.empty()) startFoamFall();
}

// The end of a shower: its sound, the clips go, the eyes open.
void WashStage::addReturnClip() {
  Face::removeAndDispose(blueBackHair_);
  blueBackHair_ = clipOf(page_.textures().tools.get(), "blueBackHairAni", "blueBackHair", 30, false, {225, -534.1});
  page_.addChild(blueBackHair_);
  blueBackHair_->playMC();
}

// The first shower ends: the stored hair becomes a wet free cut, saved.
void WashStage::afterWash() {
  page_.sounds().setWash("shower2");
  page_.removeTopClip();
  Face::removeAndDispose(showerHair_);
  page_.resumeEyes();
  // Keep this ahead of freeStored() below, so the stored hair has left the page before its
  // textures are given up.
  page_.removeStoredHair();
  CharacterLook& look = page_.look();
  look.hair = {"00", "02"};
  // Both tallies start empty for this wash: strokes for each brush zone, and the cells already
  // rubbed.
  arrayBrush_ = {};
  arrayHead_ = {};
  page_.arrayCutHair() = page_.hairLong() ? kLongBaseLevels : kShortBaseLevels;
  look.hair2 = page_.arrayCutHair();
  // Saved only after hair and hair2 are both written, so the saved look holds the new style and
  // its levels together.
  MyShare::saveGame();
  const MyMoviePtr& left = page_.wetLeft();
  const MyMoviePtr& right = page_.wetRight();
  left->setPosition(197.5, 150.5);
  right->setPosition(103, 150.5);
  // At rest only the left clip shows; startBlowing() and stopBlowing() rely on this starting
  // state.
  right->setVisible(false);
  page_.addUnderFront(left);
  page_.addUnderFront(right);
  page_.textures().freeStored();
  addReturnClip();
  stepDone(kShampooTool);
  page_.setStep(Hair::kShampoo);
  page_.guide().next();
}

void WashStage::startRinse() {
  takeTool(kShowerTool);
  // Without a guide the rub listener is still active after the bar is full, so it has to end here,
  // before the water runs.
  unlisten(touchWash_);
  cells_ = HitZones();
  page_.playWash(3, [this] { showShower(); }, [this] { afterWash2(); });
}

void WashStage::afterWash2() {
  page_.sounds().setWash("shower2");
  page_.removeTopClip();
  Face::removeAndDispose(showerHair_);
  page_.resumeEyes();
  addReturnClip();
  // The frame listener moves the clip and the bubbles, so it stops before they are removed.
  stopFoamFall();
  Face::removeAndDispose(mcShampoo_);
  removeAll(bubbles_);
  stepDone(kDryerTool);
  page_.setStep(Hair::kDry);
  page_.guide().next();
}

// Every frame the foam and the shampoo clip fade a little and slide down.
void WashStage::startFoamFall() {
  // A second listener would double the speed of the fade, and its id would replace the first
  // one's.
  if (foamFall_) return;
  foamFall_ = page_.addEventListener(engine::events::kEnterFrame, [this](engine::Event&) {
    auto fall = [](engine::DisplayObject& object) {
      object.setAlpha(object.alpha() - kFoamFade);
      object.setY(object.y() + kFoamFall);
    };
    if (mcShampoo_) fall(*mcShampoo_);
    for (const engine::ImagePtr& bubble : bubbles_) fall(*bubble);
  });
}

void WashStage::stopFoamFall() {
  if (foamFall_) page_.removeEventListener(engine::events::kEnterFrame, foamFall_);
  foamFall_ = 0;
}

// --- Shampoo ---

void WashStage::startShampoo() {
  takeTool(kShampooTool);
  dubbub_ = 1, newbub_ = 1, closeeye_ = true;
  page_.bar().show();
  const bool longHair = page_.hairLong();
  cells_ = shampooCells(longHair);
  finWash_ = false;
  // The number of different cells to rub. shampooCells() must offer at least this many for that
  // hair length, or the bar could never fill.
  maxWash_ = longHair ? 33 : 17;
  Face::removeAndDispose(blueBackHair_);
  mcShampoo_ = clipOf(page_.textures().tools.get(), "shampooAni", "shampoo", 25, false, {148, 136});
  mcShampoo_->setScale(1.4);
  page_.addChild(mcShampoo_);
  mcShampoo_->playMC();
  shampooWatch_ = page_.addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { watchShampoo(); });
}

// Rubbing counts from the clip's frame 49, reached or passed, or from its
// last frame when it is shorter, so a fast or short clip never holds the wash.
void WashStage::watchShampoo() {
  // Frames count from 0: a clip of 60 frames is ready at 49, one of 30 at its last frame, 29.
  const int ready = std::min(kShampooReadyFrame, mcShampoo_->numFrames() - 1);
  if (mcShampoo_->currentFrame() < ready) return;
  // The watcher removes itself, so the guide advances once and a single rub listener is added.
  page_.removeEventListener(engine::events::kEnterFrame, shampooWatch_);
  shampooWatch_ = 0;
  page_.guide().next();
  listen(touchWash_, &WashStage::touchWash);
}

void WashStage::touchWash(const Touch& touch) {
  if (touch.phase == engine::TouchPhase::Began) {
    if (closeeye_) page_.closeEyes();
    closeeye_ = false;
    return;
  }
  if (touch.phase == engine::TouchPhase::Ended) return page_.sounds().setShampoo(false);
  // Every phase but Began and Ended gets here. Touches outside the cells make neither foam nor
  // progress.
  const int cell = cells_.atStage(touch.globalX, touch.globalY, state().ratioY2);
  if (cell == 0) return;
  page_.sounds().setShampoo(true);
  // The counter runs from 1 to 5 and restarts at 1, so every fourth report on a cell leaves a
  // bubble, also where the cell was rubbed before.
  if (++newbub_ == 5) {
    createBubble(touch.globalX, pageY(touch));
    ++dubbub_;
    newbub_ = 1;
  }
  if (arrayHead_[cell - 1]) return;
  arrayHead_[cell - 1] = true;
  // Once the wash is finished, rubbing may still make foam but must not run the ending in
  // plusBar() again.
  if (!finWash_) plusBar();
}

void WashStage::createBubble(double x, double pageY) {
  // With a random value of 0.5 the kind is 1 + 2 = 3; the same value in the next line gives scale
  // 0.6. Scales stay between 0.2 and 1.
  const int kind = 1 + static_cast<int>(engine::nextRandom() * 4);
  const double scale = 1 - 0.8 * engine::nextRandom();
  auto bubble = namedImage(look::lookFrame(page_.textures().tools.get(), "theBubble" + std::to_string(kind)),
                           "bubble" + std::to_string(dubbub_), {x - 40, pageY - 40});
  bubble->setScale(scale);
  bubble->setTouchable(false);
  page_.addChild(bubble);
  bubbles_.push_back(bubble);
}

int WashStage::touchedCells() const { return static_cast<int>(std::count(arrayHead_.begin(), arrayHead_.end(), true)); }

void WashStage::plusBar() {
  const int touched = touchedCells();
  page_.bar().setFill(static_cast<double>(touched) / maxWash_);
  // Equality is enough, because each call follows exactly one newly marked cell and the count
  // cannot jump past the goal.
  if (touched != maxWash_) return;
  page_.sounds().setShampoo(false);
  page_.guide().takeDown();
  page_.bar().fadeOut();
  finWash_ = true;
  stepDone(kShowerTool);
  page_.setStep(Hair::kRinse);
  if (page_.guide().isGuide()) unlisten(touchWash_);
  page_.guide().next();
}

// --- Dryer and brush, picked up from their buttons ---

void WashStage::touchDryAndComb(const Touch& touch) {
  // Only the start of a touch picks up a tool, so a finger dragged across a button neither grabs
  // it nor sounds "wrong".
  if (touch.phase != engine::TouchPhase::Began) return;
  const auto grabbed = [&](int tool) {
    return grabBox(page_.toolButton(tool)->bounds(nullptr)).contains(touch.globalX, touch.globalY);
  };
  if (grabbed(kDryerTool)) return page_.step() == Hair::kDry ? grabDryer(touch) : wrong();
  if (grabbed(kBrushTool)) return page_.step() == Hair::kBrush ? grabBrush(touch) : wrong();
}

void WashStage::grabDryer(const Touch& touch) {
  page_.guide().takeDown();
  page_.guide().next();
  playSound("press");
  page_.markToolInUse(*page_.toolButton(kDryerTool));
  page_.bar().show();
  // Reset only here, so lifting the finger pauses the drying and the next touch carries on from
  // the same count.
  fullBar_ = 0;
  dryopen_ = false;
  dryer_ = namedImage(look::lookFrame(page_.textures().tools.get(), "dryer"), "showDryer", {});
  page_.addChild(dryer_);
  placeDryer(touch.globalX, pageY(touch));
  page_.setStep(Hair::kBusy);
  listen(touchDryer_, &WashStage::touchDryer);
}

// Held by its grip: the nozzle points at the hair from either half.
void WashStage::placeDryer(double x, double pageY) {
  const double w = dryer_->texture() ? dryer_->texture()->width() : 0;
  const double h = dryer_->texture() ? dryer_->texture()->height() : 0;
  const bool left = onLeftHalf(x);
  dryer_->setScaleX(left ? -1 : 1);
  // The negative scale flips the picture about its own x, so the offset changes sign. With a
  // picture 200 wide, a left-half touch at x 100 places it at 220 and a right-half touch at 500
  // places it at 380.
  dryer_->setPosition(left ? x + 0.6 * w : x - 0.6 * w, pageY - 0.75 * h);
}

// Follows the finger and keeps dryopen_ in step with the blow zone: entering it starts the air,
// leaving it or lifting the finger stops it, and crossing the middle swaps the clips. Lifting only
// hides the dryer, and the next touch shows it again wherever it lands.
void WashStage::touchDryer(const Touch& touch) {
  const double y = pageY(touch);
  const bool inZone = y <= kBlowZoneBottom;
  if (touch.phase == engine::TouchPhase::Ended) {
    dryer_->setVisible(false);
    if (dryopen_) stopBlowing();
    return;
  }
  dryer_->setVisible(true);
  placeDryer(touch.globalX, y);
  if (touch.phase == engine::TouchPhase::Began) dryLeft_ = onLeftHalf(touch.globalX);
  if (!dryopen_ && inZone) return startBlowing(touch.globalX);
  if (dryopen_ && !inZone) return stopBlowing();
  if (dryopen_ && onLeftHalf(touch.globalX) != dryLeft_) switchSide(touch.globalX);
}

void WashStage::startBlowing(double x) {
  // Taken again here because the grabbing touch began before touchDryer() was listening, and
  // because the finger may have crossed the middle outside the zone.
  dryLeft_ = onLeftHalf(x);
  dryopen_ = true;
  page_.sounds().playDire("dopen");
  page_.holdEyesClosed();
  if (dryLeft_) {
    page_.wetLeft()->playMC();
  } else {
    page_.wetLeft()->setVisible(false);
    page_.wetRight()->setVisible(true);
    page_.wetRight()->playMC();
  }
  // Progress counts frames with the air on, not movement, so a dryer held still over the hair also
  // fills the bar.
  dryProgress_ = page_.addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { plusBar2(); });
}

// Blowing stops: at rest the left-half clip shows.
void WashStage::stopBlowing() {
  dryopen_ = false;
  page_.sounds().playDire("dclose");
  if (dryLeft_) {
    page_.wetLeft()->stopMC();
  } else {
    page_.wetRight()->stopMC();
    page_.wetRight()->setVisible(false);
    page_.wetLeft()->setVisible(true);
  }
  if (dryProgress_) page_.removeEventListener(engine::events::kEnterFrame, dryProgress_);
  dryProgress_ = 0;
  page_.resumeEyes();
}

// Swaps only the clips; sound, closed eyes and progress run on. dryLeft_ still names the old side
// while the two clips are chosen and is updated at the end.
void WashStage::switchSide(double x) {
  const MyMoviePtr& playing = dryLeft_ ? page_.wetLeft() : page_.wetRight();
  const MyMoviePtr& other = dryLeft_ ? page_.wetRight() : page_.wetLeft();
  playing->stopMC();
  playing->setVisible(false);
  other->setVisible(true);
  other->playMC();
  dryLeft_ = onLeftHalf(x);
}

void WashStage::plusBar2() {
  ++fullBar_;
  page_.bar().setFill(static_cast<double>(fullBar_) / kBlowFrames);
  if (fullBar_ < kBlowFrames) return;
  page_.guide().takeDown();
  // Must come before dropWetClips(), since it still stops and shows the wet clips. It also removes
  // the frame listener this method is called from.
  stopBlowing();
  Face::removeAndDispose(dryer_);
  page_.bar().fadeOut();
  // touchDryer() uses dryer_ unchecked, so its listener has to go in the same step as the dryer.
  unlisten(touchDryer_);
  page_.dropWetClips();
  createHairComb();
  stepDone(kBrushTool);
  page_.setStep(Hair::kBrush);
  page_.guide().next();
}

// The dry hair that brushing smooths: frames stepped by the strokes, never played.
void WashStage::createHairComb() {
  // Index zone - 1 is shared with arrayBrush_ and kBrushLimits, so countStroke() finds a zone's
  // clip, tally and limit under one index.
  const engine::TextureAtlas* atlas = page_.textures().wetDry.get();
  combClips_[2] = clipOf(atlas, "weeHairL", "weeHairLeft", 30, false, {399, 275.5});
  combClips_[1] = clipOf(atlas, "weeHairR", "weeHairRight", 30, false, {168.5, 245.5});
  combClips_[0] = clipOf(atlas, "weeHairU", "weeHairUp", 30, false, {219.5, 131.5});
  for (int zone : {2, 1, 0}) {
    combClips_[zone]->setScale(1.25);
    page_.addUnderFront(combClips_[zone]);
  }
}

void WashStage::grabBrush(const Touch& touch) {
  page_.guide().takeDown();
  page_.guide().next();
  playSound("press");
  // The brush is the last tool, so nothing is left to pick up.
  unlisten(touchDryAndComb_);
  page_.markToolInUse(*page_.toolButton(kBrushTool));
  page_.bar().show();
  page_.bar().setFill(0);
  comb_ = namedImage(look::lookFrame(page_.textures().tools.get(), "theComb"), "theComb", {});
  page_.addChild(comb_);
  placeComb(touch.globalX, pageY(touch));
  // The first move is compared with the point of the grab. Raw stage y will do, as only the
  // direction matters.
  lastBrushY_ = touch.globalY;
  brushZones_ = brushZones();
  listen(touchBrush_, &WashStage::touchBrush);
  page_.setStep(Hair::kBusy);
}

void WashStage::placeComb(double x, double pageY) {
  const double w = comb_->texture() ? comb_->texture()->width() : 0;
  const double h = comb_->texture() ? comb_->texture()->height() : 0;
  const bool left = onLeftHalf(x);
  comb_->setScaleX(left ? 1 : -1);
  // Centres the comb on the finger on either half: with a picture 100 wide, x 200 gives 150, and
  // mirrored, x 500 gives 550.
  comb_->setPosition(left ? x - w / 2 : x + w / 2, pageY - h / 2);
}

void WashStage::touchBrush(const Touch& touch) {
  if (touch.phase == engine::TouchPhase::Ended) {
    page_.sounds().setBrush(false);
    comb_->setVisible(false);
    return;
  }
  comb_->setVisible(true);
  placeComb(touch.globalX, pageY(touch));
  if (touch.phase == engine::TouchPhase::Began) return;
  const int zone = brushZones_.atStage(touch.globalX, touch.globalY, state().ratioY2);
  page_.sounds().setBrush(zone != 0);
  const bool downward = touch.globalY > lastBrushY_;
  // Updated outside the zones and on upward moves too, so each move is judged against the one just
  // before it. A level move does not count as downward.
  lastBrushY_ = touch.globalY;
  if (zone == 0 || !downward) return;
  countStroke(zone, pageY(touch));
  plusBar3();
}

// One stroke for the zone while it is below its limit (short hair's sides
// only high up); the zone's hair looks smoother at each third of the way.
void WashStage::countStroke(int zone, double pageY) {
  int& count = arrayBrush_[zone - 1];
  const int limit = kBrushLimits[zone - 1];
  if (count >= limit) return;
  if (!page_.hairLong() && zone != kBrushTop && pageY > kShortSideBrushBottom) return;
  ++count;
  const int steps = zone == kBrushTop ? 3 : 2;
  // A limit of 30 with 3 steps would advance the clip at strokes 10, 20 and 30. The division is
  // whole-number, so a limit must be at least its step count, and a multiple of it for the last
  // frame to fall on the limit.
  if (count % (limit / steps) == 0) combClips_[zone - 1]->setCurrentFrame(combClips_[zone - 1]->currentFrame() + 1);
}

void WashStage::plusBar3() {
  const int total = std::accumulate(arrayBrush_.begin(), arrayBrush_.end(), 0);
  page_.bar().setFill(static_cast<double>(total) / kBrushStrokes);
  // Each zone stops at its own limit, so the limits together must reach kBrushStrokes for this
  // ending to come.
  if (total < kBrushStrokes) return;
  page_.guide().takeDown();
  page_.guide().finish();
  page_.sounds().setBrush(false);
  playSound("star");
  page_.showEffect("combHair");
  // The style book opens at the shared page, so it starts from its first page after a wash.
  state().fashionPage = 1;
  Face::removeAndDispose(comb_);
  unlisten(touchBrush_);
  brushZones_ = HitZones();
  page_.bar().fadeOut();
  page_.selectMarker()->setVisible(false);
  // The hand-over comes last, when the comb and its touch listener are already gone.
  page_.coverAndHandOver();
}

}  // namespace game::hair
