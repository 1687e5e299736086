// The makeup page's tool bar: changing tools, the item bar's slide, the items
// of each tool, the cheek and lip strips, the markers and the applicators.
#include "engine/core/Log.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/look/LookFrames.h"
#include "game/pages/look/PageParts.h"
#include "game/pages/makeup/Makeup.h"
#include "game/pages/makeup/MakeupLayout.h"

namespace game {
namespace {

using namespace makeup;

constexpr double kTapSlack = 10;

}  // namespace

void Makeup::triggerMain(int tool) {
  SoundLoad::play("press");
  const engine::ButtonPtr& button = butTool_[tool - 1];
  imgSelectMain_->setPosition(button->x(), button->y() - kMarkerAbove);
  addChild(imgSelectMain_);
  if (tool == makeupMainTool_) return;
  myTimer2_.stop();
  if (tool == kEyeshadow) {
    meesl_ = meesr_ = true;
  } else if (tool == kCleanUp) {
    checkface();
  } else {
    meesl_ = meesr_ = false;
  }
  restartTimer(myTimer3_);
  imgSelectSub_->setAlpha(0);
  imgSelectSubInside_->setAlpha(0);
  const int oldTool = makeupMainTool_;
  for (const engine::ButtonPtr& item : items_) item->removeEventListeners(engine::events::kTouch);
  setPaintHandler(nullptr);
  removeApplicators();
  showMask(true);
  nowsub_ = 0;
  makeupMainTool_ = tool;
  leaveTool(oldTool);
}

// Clean-up's buttons fade out first; then the bar slides down.
void Makeup::leaveTool(int oldTool) {
  if (oldTool == kCleanUp) return fadeCleanUp(false);
  SoundLoad::play("pressmenu");
  startSlideDown();
}

void Makeup::startSlideDown() {
  barSlide_->down([this] { subbar(); });
}

// The bar is down: the old items go and the new tool's come.
void Makeup::subbar() {
  swipe_.reset();
  sprTool_->setX(0);
  removeItems();
  buildTool();
}

// The items and handlers of the tool now current; the bar comes up for
// the tools with items, and stays down for lashes and clean-up.
void Makeup::buildTool() {
  auto slideUp = [this] { barSlide_->up([this] { toolReady(); }); };
  switch (makeupMainTool_) {
    case kLenses:
      return loadItems([this, slideUp] {
        createBarItems([this](engine::Event& e, int item) { touchEye(e, item); });
        visibleArrow(false);
        slideUp();
      });
    case kLashes:
      makeApplicators("atLash1", "atLash2");
      beginpoint_ = {-1, -1};
      beginZone_ = 0;
      setPaintHandler(&Makeup::getLash);
      return toolReady();
    case kEyeshadow:
      makeApplicators("atES1", "atES2");
      resetCount();
      setPaintHandler(&Makeup::getES);
      return loadItems([this, slideUp] {
        createBarItems([this](engine::Event& e, int item) { triggerSub(e, item); });
        visibleArrow(false);
        slideUp();
      });
    case kCheeks:
    case kLips:
      if (makeupMainTool_ == kCheeks) makeApplicators("atCheek1", "atCheek2");
      resetCount();
      setPaintHandler(makeupMainTool_ == kCheeks ? &Makeup::getCheek : &Makeup::getLip);
      return loadItems([this, slideUp] {
        createStripItems();
        visibleArrow(true);
        butLeft_->setVisible(false);
        slideUp();
      });
    case kCleanUp:
      for (size_t i = 0; i < kCleanUpButtons.size(); ++i) {
        const CleanUpButton& spec = kCleanUpButtons[i];
        auto button =
            namedButton(frame(textures_.applicators, spec.up), frame(textures_.applicators, spec.down), spec.name);
        button->setPosition(spec.at.x, spec.at.y);
        button->setAlpha(0);
        button->addEventListener(engine::events::kTriggered,
                                 [this, name = std::string(spec.name)](engine::Event&) { touchReset(name); });
        addChild(button);
        cleanUpButtons_[i] = button;
      }
      showMask(true);  // over the buttons until they are fully shown
      makeApplicators("atClear", "");
      resetCount();
      setPaintHandler(&Makeup::getClear);
      visibleArrow(false);
      imgSelectSub_->setPosition(kCleanUpButtons[2].marker.x, kCleanUpButtons[2].marker.y);
      imgSelectSub_->setAlpha(1);
      addChild(imgSelectSub_);
      selectReset_ = 3;
      return fadeCleanUp(true);
  }
}

// The current tool's item atlas; a newer one replaces (and frees) the older.
void Makeup::loadItems(const std::function<void()>& create) {
  const look::LookFile file = itemAtlasFile(makeupMainTool_, character_);
  itemLoad_ = engine::FileLoader::loadPicture(file.path, [this, file, create](engine::Bitmap bitmap) {
    Face::release(textures_.items);
    textures_.items = LoadChain::atlas(bitmap, file.description);
    create();
  });
}

// Lenses and eyeshadow: two rows of five in the bar holder.
void Makeup::createBarItems(const std::function<void(engine::Event&, int)>& onTouch) {
  for (int item = 1; item <= kItems; ++item) {
    const engine::Point point = makeupMainTool_ == kLenses ? lensPoint(item) : eyeshadowPoint(item);
    createButton(item, {point.x - kBarX, point.y - kBarUpY + state().ratioY2}, *sprBar_, onTouch);
  }
}

// Cheeks and lips: ten items on a swipeable strip over a transparent background.
void Makeup::createStripItems() {
  const StripLayout& layout = stripLayout(makeupMainTool_);
  const double r2 = state().ratioY2;
  Face::release(textures_.stripBackground);
  textures_.stripBackground = LoadChain::texture(
      engine::Bitmap(static_cast<int>(layout.backgroundWidth), static_cast<int>(kWindowHeight), 0x00000000));
  imgBGBar_ = namedImage(textures_.stripBackground, "thebg", {0, r2});
  sprTool_->addChildAt(imgBGBar_, 0);
  for (int item = 1; item <= kItems; ++item) {
    createButton(item, {layout.firstX + layout.pitch * (item - 1), layout.itemY + r2}, *sprTool_,
                 [this](engine::Event& e, int i) { triggerSub(e, i); });
  }
  sprTool_->addChild(imgSelectSubInside_);
  swipe_ = std::make_unique<SwipeStrip>(SwipeStrip::Metrics{layout.pitch, layout.arrowBound, layout.dragBound, kTapSlack},
                                        sprMask_, sprTool_);
  swipe_->setArrows(butLeft_, butRight_);
  swipe_->setArrowStepHandler([this](bool stepping) { showMask(stepping); });
  swipe_->listen();
}

void Makeup::createButton(int item, engine::Point at, engine::Container& parent,
                          const std::function<void(engine::Event&, int)>& onTouch) {
  auto button = namedButton(frame(textures_.items, itemUpFrame(makeupMainTool_, character_, item)),
                            frame(textures_.items, itemDownFrame(makeupMainTool_, character_, item)), itemName(item));
  button->setPosition(at.x, at.y);
  button->addEventListener(engine::events::kTouch, [onTouch, item](engine::Event& e) { onTouch(e, item); });
  parent.addChild(button);
  items_.push_back(button);
}

void Makeup::removeItems() {
  for (engine::ButtonPtr& item : items_) removeAndDispose(item);
  items_.clear();
  removeAndDispose(imgBGBar_);
}

// Clean-up's three buttons fade in (the tool is then ready) or out (then
// they go and the bar slides), 0.05 of alpha a frame.
void Makeup::fadeCleanUp(bool in) {
  fade_ = addEventListener(engine::events::kEnterFrame, [this, in](engine::Event&) {
    double alpha = 0;
    for (const engine::ButtonPtr& button : cleanUpButtons_) {
      button->setAlpha(button->alpha() + (in ? kFadeStep : -kFadeStep));
      alpha = button->alpha();
    }
    if (alpha != (in ? 1 : 0)) return;
    removeEventListener(engine::events::kEnterFrame, fade_);
    fade_ = 0;
    if (in) return toolReady();
    for (engine::ButtonPtr& button : cleanUpButtons_) removeAndDispose(button);
    SoundLoad::play("pressmenu");
    startSlideDown();
  });
}

void Makeup::toolReady() {
  guide_.start(makeupMainTool_);
  showMask(false);
}

// A colour chosen by a tap; on the strips a touch that became a swipe chooses nothing.
void Makeup::triggerSub(engine::Event& event, int item) {
  const engine::Touch& touch = static_cast<engine::TouchEvent&>(event).touch();
  if (touch.phase != engine::TouchPhase::Ended) return;
  if (makeupMainTool_ != kEyeshadow && !(swipe_ && swipe_->isTap())) return;
  nowsub_ = item;
  SoundLoad::play("press");
  const double r2 = state().ratioY2;
  if (makeupMainTool_ == kEyeshadow) {
    const engine::Point point = eyeshadowPoint(item);
    imgSelectSub_->setPosition(point.x - 30, point.y - 50 + r2);
    imgSelectSub_->setAlpha(1);
  } else {
    const engine::DisplayObjectPtr& chosen = items_[item - 1];
    const bool cheeks = makeupMainTool_ == kCheeks;
    imgSelectSubInside_->setPosition(chosen->x() - (cheeks ? 0 : 20), chosen->y() + (cheeks ? 10 : -30));
    imgSelectSubInside_->setAlpha(1);
  }
  guide_.colourChosen(makeupMainTool_);
  if (makeupMainTool_ != kLips) return;
  removeAndDispose(playToolL_);
  playToolL_ = namedImage(frame(textures_.items, itemUpFrame(kLips, character_, item)), "playToolL", {});
  playToolL_->setRotation(kLipToolTurn);
  playToolL_->setVisible(false);
  playToolL_->setTouchable(false);
  addChild(playToolL_);
}

void Makeup::triggerLR(engine::Event& event) {
  if (!swipe_) return;
  if (targetName(event) == "bleft") {
    swipe_->stepLeft();
  } else {
    swipe_->stepRight();
  }
}

void Makeup::visibleArrow(bool shown) {
  butLeft_->setVisible(shown);
  butRight_->setVisible(shown);
}

// The full-screen shield: on top it takes every touch on the page.
void Makeup::showMask(bool shown) {
  if (shown) {
    addChild(imgMask_);
  } else {
    removeChild(imgMask_);
  }
}

void Makeup::makeApplicators(const std::string& left, const std::string& right) {
  auto applicator = [this](const std::string& frameName, const std::string& name) {
    auto image = namedImage(frame(textures_.applicators, frameName), name, {});
    image->setVisible(false);
    image->setTouchable(false);
    addChild(image);
    return image;
  };
  playToolL_ = applicator(left, "playToolL");
  if (!right.empty()) playToolR_ = applicator(right, "playToolR");
}

void Makeup::removeApplicators() {
  removeAndDispose(playToolL_);
  removeAndDispose(playToolR_);
}

void Makeup::hideApplicators() {
  for (const engine::ImagePtr& tool : {playToolL_, playToolR_}) {
    if (tool) tool->setVisible(false);
  }
}

// The page-wide touch handler of the tool now current (none for lenses).
void Makeup::setPaintHandler(void (Makeup::*handler)(const engine::Touch&)) {
  if (paint_) removeEventListener(engine::events::kTouch, paint_);
  paint_ = 0;
  if (!handler) return;
  paint_ = addEventListener(engine::events::kTouch, [this, handler](engine::Event& e) {
    (this->*handler)(static_cast<engine::TouchEvent&>(e).touch());
  });
}

void Makeup::resetCount() {
  countplayL_ = countplayR_ = 0;
  countplayA_.fill(0);
}

}  // namespace game
