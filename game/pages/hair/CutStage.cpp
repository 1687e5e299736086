/*
 * Turns tool presses, page touches and the steam's callbacks into changes of the six hair levels,
 * the saved look and the pictures shown. begin() builds the live hair and moves the tools in; then
 * onTool() puts the old tool away and a press method arms the touch listener, whose touches go to
 * the handler cutMenu_ selects. The steam shuts the tools out, recognises the cut and reaches
 * truereplay() through a timer, which opens them again. One guide overlay serves two tutorials,
 * told apart by extending_, and rebuilt_ marks a return to the page that skips the steam.
 */
#include "game/pages/hair/CutStage.h"

#include "game/core/MyShare.h"
#include "game/layout/CutHairPieces.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/hair/CutGuide.h"
#include "game/pages/hair/Hair.h"
#include "game/pages/look/LookFrames.h"
#include "game/pages/look/LookLoads.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/look/PageParts.h"
#include "game/services/Analytics.h"

namespace game::hair {
namespace {

constexpr int kToolCount = 6;
constexpr double kToolAway = -500, kCutPitch = 128;
constexpr int kStrokeSteps = 20;
constexpr int kNamedPictureIndex = 11;
constexpr int kNamedTint = 1;  // a named style is always shown in colour "02"
constexpr double kSmokeFps = 20, kReturnClipFps = 30;
constexpr engine::Point kSmokeAt{205, 325}, kReturnClipAt{205, -532.4};
constexpr CutLevels kFullLength{1, 1, 1, 1, 1, 1};

// The page is drawn at hub y = ratioY2, and the zone and slot tests take page points: with ratioY2
// at 100, a touch at global y 500 is page y 400.
engine::Point pagePoint(const engine::Touch& touch) { return {touch.globalX, touch.globalY - state().ratioY2}; }

}  // namespace

// Step 1 loads the texture; the next step makes the picture but does not add it to the page.
// rebuilt_ is read when the timer fires, and chooses the short result or the full one.
CutStage::CutStage(Hair& page)
    : page_(page), styleChain_([this](int step) {
        if (step == 1) return loadTexture(styleChain_, look::namedStyleFile(page_.look().hair[0]).path,
                                          textureHairHair_, kNamedTint);
        imgHairHair_ = look::placed(std::make_shared<engine::Image>(textureHairHair_), "imgHairHair", {108, 107},
                                    look::kLayerScale);
        startResultTimer([this] { rebuilt_ ? replayRebuilt() : gotoReplay(); });
      }) {}

CutStage::~CutStage() { stop(); }

// --- The stage begins ---

void CutStage::begin() {
  rebuilt_ = page_.passScene();
  // The live hair has to exist before tweenTool(), which on a rebuilt stage can lead on to
  // showNamedPicture() and its use of hairDesign_.
  prepareCut();
  tweenTool();
}

void CutStage::prepareCut() {
  hairDesign_ = buildCutHair(page_.textures().bigHair1.get(), page_.textures().bigHair2.get(),
                             layout::kLiveCutPieces);
  hairDesign_.group->setName("hairDesign");
  page_.addChild(hairDesign_.group);
  live_ = std::make_unique<LiveCut>(page_.arrayCutHair(), hairDesign_);
  if (rebuilt_) {
    // Back from the background: a free cut starts again at full length.
    if (look::isFreeCut(page_.look())) {
      page_.look().hair = {"00", "02"};
      live_->reset(kFullLength);
      store();
    }
    return;
  }
  live_->reset(page_.arrayCutHair());
  // The extension lengthens hair only through live_->undo(), so hair that starts short needs
  // entries to take back before any cut is made.
  if (!page_.hairLong()) live_->fillShortHairUndo();
}

void CutStage::tweenTool() {
  for (int n = 0; n < 4; ++n) page_.toolButton(n)->setX(kToolAway);
  for (int n = 0; n < kToolCount; ++n) page_.cutButton(n)->setX(kCutPitch * n);
  // The lock must know its buttons before startCutGuide() uses it, and the buttons must already
  // stand in place, because the guide's steps are built from their bounds.
  page_.guide().setToolLock("btncut", kToolCount);
  startCutGuide();
  trail_.start(page_, page_.textures().tools.get(), [this] { return cutMenu_ == kScissors || cutMenu_ == kSlide; });
  state().washFin = true;
  page_.setStep(Hair::kCut);
  cutMenu_ = kNone;
  showBlocker(true);
  if (!rebuilt_) return;
  page_.nextMarker()->setVisible(false);
  afterWash3Rebuilt();
}

std::array<engine::Rect, 6> CutStage::toolRects() const {
  std::array<engine::Rect, 6> rects;
  for (int n = 0; n < kToolCount; ++n) rects[n] = page_.cutButton(n)->boundsInParent();
  return rects;
}

void CutStage::startCutGuide() {
  // start() returns false once the flag is set, so the tools are locked down to the book only when
  // the guide really runs.
  if (page_.guide().start(cutGuideSteps(toolRects()), kCutGuideFlag)) page_.guide().enableButtons(kBook);
}

// The extension guide runs on the same overlay, so isGuide() alone would take it for the cut
// guide.
bool CutStage::cutGuide() const { return page_.guide().isGuide() && !extending_; }

// --- Tool presses ---

void CutStage::onTool(int tool) {
  if (tool < kBook || tool > kSteam) return;
  // Pressing the tool in hand again is ignored, except for the book, where a second press closes
  // it.
  if (tool == cutMenu_ && tool != kBook) return;
  // The step is kBusy from the steam press until truereplay(), and no tool may be taken in
  // between.
  if (page_.step() != Hair::kCut) {
    SoundLoad::play("wrong");
    return;
  }
  putAway(tool);
  cutMenu_ = tool;
  switch (tool) {
    case kBook: return pressBook();
    case kScissors:
    case kSlide: return pressStrokeTool(tool);
    case kExtension: return pressExtension();
    case kRollers: return pressRollers();
    default: return pressSteam();
  }
}

// The tool in hand is put away before another is taken.
void CutStage::putAway(int tool) {
  if (tool != kBook && book_ && book_->isDown()) {
    setToolsTouchable(false);
    page_.selectMarker()->setVisible(false);
    book_->rise();
  }
  // A stroke begun with the old tool must not act with the new one, so its zone is dropped along
  // with the listener.
  listen(false);
  firsttouch_ = CutZone::None;
}

void CutStage::setToolsTouchable(bool touchable) {
  for (int n = 0; n < kToolCount; ++n) page_.cutButton(n)->setTouchable(touchable);
}

void CutStage::markTool(int tool) { page_.markToolInUse(*page_.cutButton(tool - 1)); }

void CutStage::showBlocker(bool shown) { page_.steamBlocker()->setVisible(shown); }

// The buttons are untouchable while the book moves, and whendown() or whenup() frees them. In the
// cut guide whendown() leaves them locked, so the player goes on by choosing a style.
void CutStage::pressBook() {
  page_.guide().takeDown();
  if (cutGuide()) page_.guide().enableButtons(0);
  SoundLoad::play("press");
  checkFromRoll();
  showBlocker(true);
  if (book_ && book_->isDown()) {
    setToolsTouchable(false);
    page_.selectMarker()->setVisible(false);
    book_->rise();
    return;
  }
  setToolsTouchable(false);
  markTool(kBook);
  openBook();
}

void CutStage::pressStrokeTool(int tool) {
  page_.guide().takeDown();
  // In the cut guide the press is itself the step's action: the scissors lead from step 3 to 4,
  // the slide tool from 7 to 8.
  if (cutGuide()) page_.guide().next();
  SoundLoad::play("press");
  // checkFromRoll() may turn the listener off, so listen(true) has to come after it.
  checkFromRoll();
  showBlocker(true);
  if (tool == kSlide) falling_.removeAll();
  markTool(tool);
  listen(true);
}

void CutStage::pressExtension() {
  // The buttons stay locked until a touch in an extension zone makes extend() finish this guide.
  if (page_.guide().start(extendGuideSteps(), kExtendGuideFlag)) {
    extending_ = true;
    page_.guide().enableButtons(0);
  }
  SoundLoad::play("press");
  checkFromRoll();
  showBlocker(true);
  falling_.removeAll();
  markTool(kExtension);
  listen(true);
}

void CutStage::pressRollers() {
  page_.guide().takeDown();
  if (cutGuide()) page_.guide().next();
  SoundLoad::play("press");
  // Marks the rollers as set up until checkFromRoll() clears them. Taking the book, scissors,
  // slide or extension does that at once; the steam does not, so they stay until gotoReplay().
  pressRoll_ = true;
  showBlocker(true);
  falling_.removeAll();
  markTool(kRollers);
  page_.bar().show();
  page_.bar().setFill(0);
  rollers_.setUp(page_.arrayCutHair());
  listen(true);
}

void CutStage::pressSteam() {
  page_.guide().takeDown();
  SoundLoad::play("press");
  page_.setStep(Hair::kBusy);
  trail_.remove();
  falling_.removeAll();
  cutMenu_ = kNone;
  page_.nextMarker()->setVisible(false);
  markTool(kSteam);
  page_.playWash(7, [this] { showSmoke(); }, [this] { afterWash3(); });
}

// --- Touches of the tool in hand ---

void CutStage::listen(bool on) {
  // toolListener_ is 0 while nothing listens. Testing it keeps a repeated listen(true) from adding
  // a second handler, which would act twice on one touch.
  if (on && !toolListener_) {
    toolListener_ = page_.addEventListener(engine::events::kTouch, [this](engine::Event& event) { onTouch(event); });
  } else if (!on && toolListener_) {
    page_.removeEventListener(engine::events::kTouch, toolListener_);
    toolListener_ = 0;
  }
}

void CutStage::onTouch(engine::Event& event) {
  const engine::Touch& touch = static_cast<engine::TouchEvent&>(event).touch();
  const engine::Point at = pagePoint(touch);
  switch (cutMenu_) {
    case kScissors:
    case kSlide: return stroke(touch, at);
    case kExtension:
      if (touch.phase == engine::TouchPhase::Began) extend(at);
      return;
    case kRollers:
      if (touch.phase == engine::TouchPhase::Began) touchRoll(at);
      return;
    default: return;
  }
}

CutZone CutStage::zoneAt(double x, double y) const {
  const CutLevels& levels = page_.arrayCutHair();
  return cutMenu_ == kScissors ? scissorsZoneAt(levels, x, y) : slideZoneAt(levels, x, y);
}

// A stroke fixes the first zone its moves cross, and acts on it at its end.
void CutStage::stroke(const engine::Touch& touch, const engine::Point& at) {
  if (touch.phase == engine::TouchPhase::Began) {
    old_ = at;
    firsttouch_ = CutZone::None;
    return;
  }
  if (touch.phase == engine::TouchPhase::Ended) {
    const CutZone zone = firsttouch_;
    firsttouch_ = CutZone::None;
    if (zone != CutZone::None) strokeEnded(zone);
    return;
  }
  // The point reached is tested first. If it lies in no zone, 20 points on the way from old_ are
  // tried, so a fast move still finds a zone it passed through: from x 100 to 300 they lie at 110,
  // 120 and so on to 300.
  if (firsttouch_ == CutZone::None) firsttouch_ = zoneAt(at.x, at.y);
  for (int i = 1; i <= kStrokeSteps && firsttouch_ == CutZone::None; ++i) {
    const double t = static_cast<double>(i) / kStrokeSteps;
    firsttouch_ = zoneAt(old_.x + (at.x - old_.x) * t, old_.y + (at.y - old_.y) * t);
  }
  old_ = at;
}

void CutStage::strokeEnded(CutZone zone) {
  const CutKind kind = cutMenu_ == kScissors ? CutKind::Cut : CutKind::Slide;
  // The guide is asked first, because act() changes the levels and a refused stroke must leave
  // them alone.
  if (!guideAccepts(zone, kind) || !live_->act(zone, kind)) return;
  accepted(zone, kind);
  advanceCutGuide(zone, kind);
}

// While a guide shows, side slides are refused and the cut guide takes only
// the action it asks for.
bool CutStage::guideAccepts(CutZone zone, CutKind kind) const {
  if (!page_.guide().isGuide()) return true;
  if (kind == CutKind::Slide && zone != CutZone::Top) return false;
  if (!cutGuide()) return true;
  // guideStep_ counts the guide's hair actions, not the overlay's steps: 1 to 3 belong to overlay
  // steps 4 to 6, and 4 to overlay step 8. After the slide it is 5, and further strokes are
  // refused.
  switch (guideStep_) {
    case 1: return kind == CutKind::Cut && zone == CutZone::Top;
    case 2: return kind == CutKind::Cut && zone == CutZone::Right;
    case 3: return kind == CutKind::Cut && zone == CutZone::Left;
    case 4: return kind == CutKind::Slide && zone == CutZone::Top;
    default: return false;
  }
}

void CutStage::accepted(CutZone zone, CutKind kind) {
  SoundLoad::play("scizzor");
  falling_.drop(fallingHair(zone, kind, page_.arrayCutHair()), page_.textures().tools.get(), page_);
  store();
}

void CutStage::advanceCutGuide(CutZone zone, CutKind kind) {
  if (!cutGuide()) return;
  GuideOverlay& guide = page_.guide();
  // The top takes several cuts within one step, which stays up without its pointer until the first
  // level reaches 4.
  if (guideStep_ == 1) {
    guide.hidePointer();
    if (page_.arrayCutHair()[0] < 4) return;
  }
  ++guideStep_;
  guide.takeDown();
  if (zone == CutZone::Left && kind == CutKind::Cut) guide.enableButtons(kSlide);
  if (kind == CutKind::Slide) guide.enableButtons(kRollers);
  // takeDown() leaves stepGuide() at the step just done, so after the left cut (step 6) this shows
  // step 7, with the slide button unlocked above.
  guide.show(guide.stepGuide() + 1);
}

void CutStage::extend(const engine::Point& at) {
  const CutZone zone = extensionZoneAt(at.x, at.y);
  if (zone == CutZone::None) return;
  // A touch in any extension zone ends the guide, even if undo() then finds nothing to take back
  // there.
  if (extending_) {
    page_.guide().finish();
    extending_ = false;
  }
  if (!live_->undo(zone)) return;
  SoundLoad::play("addhair");
  store();
}

void CutStage::touchRoll(const engine::Point& at) {
  if (!rollers_.touch(rollerSlotAt(page_.arrayCutHair(), at.x, at.y), page_.arrayCutHair(),
                      page_.textures().tools.get(), page_)) {
    return;
  }
  // The cast keeps the fraction: 3 rollers out of 6 would fill the bar to 0.5.
  page_.bar().setFill(static_cast<double>(rollers_.nowRoll()) / rollers_.maxRoll());
  if (rollers_.full()) rollersFull();
}

void CutStage::rollersFull() {
  GuideOverlay& guide = page_.guide();
  guide.takeDown();
  if (cutGuide()) {
    guide.enableButtons(kSteam);
    guide.show(kStepSteam);
  }
  page_.bar().fadeOut();
  listen(false);
  page_.selectMarker()->setVisible(false);
  page_.markNextTool(*page_.cutButton(kSteam - 1));
  // This is the one place that uncovers the steam. Taking another tool covers it again, as the
  // rollers are then cleared.
  showBlocker(false);
}

void CutStage::checkFromRoll() {
  if (!pressRoll_) return;
  rollers_.clear();
  page_.nextMarker()->setVisible(false);
  pressRoll_ = false;
  listen(false);
  page_.bar().setFill(0);
  page_.bar().hide();
}

void CutStage::store() {
  page_.look().hair2 = page_.arrayCutHair();
  MyShare::saveGame();
}

// --- The style book ---

void CutStage::openBook() {
  // The book is made at the first press and reused until stop(). Its hooks capture this stage, so
  // it must not outlive it.
  if (!book_) {
    StyleBook::Hooks hooks;
    hooks.down = [this] { whendown(); };
    hooks.up = [this] { whenup(); };
    hooks.closing = [this] { bookClosing(); };
    hooks.chosen = [this](int style, BookSlot slot) { choose(style, slot); };
    book_ = std::make_unique<StyleBook>(*page_.main(), page_.textures().hair, page_.textures().fashion, hooks);
  }
  book_->open(cutGuide());
}

void CutStage::whendown() {
  if (cutGuide()) {
    page_.guide().next();
  } else {
    setToolsTouchable(true);
  }
}

void CutStage::whenup() {
  // All six are freed before the guide locks all but the scissors; the other way round, the lock
  // would be undone.
  setToolsTouchable(true);
  if (!cutGuide() || page_.guide().stepGuide() != kStepChoose) return;
  page_.guide().enableButtons(kScissors);
  page_.guide().show(kStepScissors);
}

void CutStage::bookClosing() {
  page_.selectMarker()->setVisible(false);
  setToolsTouchable(false);
}

void CutStage::choose(int style, BookSlot slot) {
  page_.guide().takeDown();
  if (state().conGoogle) analytics().event("Hair", "choose:" + std::to_string(style));
  page_.look().hair = {"00", "02"};
  live_->reset(kFullLength);
  store();
  // After a named style the live hair is only hidden, so it is shown again here, and the tool
  // covers and the style's picture go.
  if (memask_) {
    memask_ = false;
    removeMaskMenu();
    hairDesign_.group->setVisible(true);
    removeStylePicture();
  }
  card_.show(bookRecipe(state().fashionPage, slot), page_.textures().fashion.get(), page_);
  raiseBook();
  page_.dispatchOnMain(hubevents::kStopAnimate);
}

void CutStage::raiseBook() {
  page_.selectMarker()->setVisible(false);
  setToolsTouchable(false);
  book_->rise();
}

void CutStage::removeStylePicture() {
  // The picture goes before the texture it draws.
  Face::removeAndDispose(imgHairHair_);
  Face::release(textureHairHair_);
}

// --- The steam and its result ---

void CutStage::showSmoke() {
  smoke_ = look::placed(std::make_shared<MyMovie>(look::lookClipFrames(page_.textures().tools.get(), "smokeAni"),
                                                  kSmokeFps, true),
                        "smokeHair", kSmokeAt, 1);
  page_.addChild(smoke_);
  smoke_->playMC();
}

void CutStage::afterWash3() {
  Face::removeAndDispose(smoke_);
  const std::string code = checkHair(page_.arrayCutHair());
  CharacterLook& look = page_.look();
  look.hair = {code, "02"};
  // A free cut leaves late as it was, so it keeps the last named style.
  if (code != kFreeCut) look.late = code;
  look.hair2 = page_.arrayCutHair();
  MyShare::saveGame();
  // A free cut has no picture to load and starts the timer at once; a named style reaches it
  // through styleChain_.
  if (code == kFreeCut) return startResultTimer([this] { gotoReplay(); });
  loadStylePicture();
}

void CutStage::afterWash3Rebuilt() {
  if (look::isFreeCut(page_.look())) {
    // Nothing has to load here, so completion is reported at once; for a named style truereplay()
    // reports it.
    rebuilt_ = false;
    page_.dispatchOnMain(hubevents::kLoadingComplete);
    return;
  }
  loadStylePicture();
}

// The named style's picture, in colour "02", made but not yet shown; the result follows 500 ms later.
void CutStage::loadStylePicture() {
  removeStylePicture();
  styleChain_.start();
}

void CutStage::startResultTimer(std::function<void()> then) {
  engine::Timer& timer = page_.myTimer3();
  timer.reset();
  timer.onComplete(std::move(then));
  timer.start();
}

void CutStage::gotoReplay() {
  checkFromRoll();
  page_.selectMarker()->setVisible(false);
  page_.resumeEyes();
  SoundLoad::play("star");
  page_.showEffect("washHair");
  // The cover's return clip stands where the cover stood; one from an earlier steam goes first.
  Face::removeAndDispose(pinkBackHair_);
  pinkBackHair_ = look::placed(
      std::make_shared<MyMovie>(look::lookClipFrames(page_.textures().tools.get(), "pinkBackHairAni"),
                                kReturnClipFps, false),
      "pinkBackHair", kReturnClipAt, 1);
  page_.addChild(pinkBackHair_);
  pinkBackHair_->playMC();
  page_.removeTopClip();
  if (!look::isFreeCut(page_.look())) showNamedPicture();
  truereplay();
}

// The rebuilt stage's short result: the named picture in place, the tools ready.
void CutStage::replayRebuilt() {
  showNamedPicture();
  truereplay();
}

void CutStage::showNamedPicture() {
  page_.selectMarker()->setVisible(false);
  // The index is a fixed place among the page's children, so a change in what the page adds below
  // it changes what the picture covers.
  if (imgHairHair_) page_.addChildAt(imgHairHair_, kNamedPictureIndex);
  hairDesign_.group->setVisible(false);
}

void CutStage::truereplay() {
  // pressSteam() removed the trail, so it is started again; the test reads cutMenu_ each time it
  // is called.
  trail_.start(page_, page_.textures().tools.get(), [this] { return cutMenu_ == kScissors || cutMenu_ == kSlide; });
  if (!look::isFreeCut(page_.look())) {
    card_.remove();
    coverTools();
    memask_ = true;
    page_.dispatchOnMain(hubevents::kPlayAnimate);
  }
  page_.setStep(Hair::kCut);
  showBlocker(true);
  cutMenu_ = kNone;
  // The flag is set only now, so leaving the page before the first result brings the cut guide
  // back.
  if (cutGuide()) page_.guide().finish();
  if (!rebuilt_) return;
  rebuilt_ = false;
  page_.dispatchOnMain(hubevents::kLoadingComplete);
}

// Tools 2..6 lie under their pressed pictures after a named style.
void CutStage::coverTools() {
  // Old covers go first, because overwriting their slots would leave them on the page. Tool 2 uses
  // covers_[0] at x 128, tool 6 covers_[4] at x 640.
  removeMaskMenu();
  for (int k = 2; k <= kToolCount; ++k) {
    auto cover = namedImage(look::lookFrame(page_.textures().hair.get(), "cutHairTool" + std::to_string(k) + "b"),
                            "maskTool" + std::to_string(k), {(k - 1) * kCutPitch, 909 + state().ratioY2});
    page_.addChild(cover);
    covers_[k - 2] = cover;
  }
}

void CutStage::removeMaskMenu() {
  for (engine::ImagePtr& cover : covers_) Face::removeAndDispose(cover);
}

// --- The page leaves ---

void CutStage::stop() {
  // The destructor calls stop() too, so it must bear a second run: book_ and the hair group are
  // tested before use. The chain is cancelled before the picture and texture it fills are freed.
  styleChain_.cancel();
  listen(false);
  trail_.remove();
  falling_.removeAll();
  rollers_.clear();
  if (book_) book_->remove();
  book_.reset();
  card_.remove();
  removeMaskMenu();
  Face::removeAndDispose(smoke_);
  Face::removeAndDispose(pinkBackHair_);
  removeStylePicture();
  if (hairDesign_.group) hairDesign_.group->removeFromParent(true);
  hairDesign_ = {};
  live_.reset();
}

}  // namespace game::hair
