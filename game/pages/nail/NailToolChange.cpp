// The nail page's tool change: the lower bar slides down, its strip is
// replaced, and it slides back up (the remover leaves it down); the strip's
// arrows and the pick of an item.
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/nail/Nail.h"

namespace game {

using namespace nail;

namespace {
constexpr double kMainMarkerDx = 10, kMainMarkerDy = -40;

int toolOf(const std::string& buttonName) { return buttonName.empty() ? 0 : buttonName.back() - '0'; }
}  // namespace

void Nail::triggerMain(engine::Event& event) {
  auto* button = dynamic_cast<engine::Button*>(event.target());
  if (!button) return;
  imgSelectMain_->setPosition(button->x() + kMainMarkerDx, button->y() + kMainMarkerDy);
  const int tool = toolOf(button->name());
  if (tool == numPage_) {
    SoundLoad::play("wrong");
    return;
  }
  SoundLoad::play("press");
  restackLowerBar();
  oldnum_ = numPage_;
  numPage_ = tool;
  shield(true);
  if (oldnum_ == kRemover) {
    setRemover(false);
  } else {
    setNailTouches(false);
  }
  SoundLoad::play("pressmenu");
  // Leaving the remover, the bar is already down: the slide ends on its first frame.
  slide_->down([this] { swapStrip(); });
}

// The lower strip, its arrows and the minor bar go directly beneath the main bar.
void Nail::restackLowerBar() {
  for (const engine::DisplayObject* part : {static_cast<engine::DisplayObject*>(strip_->holder().get()),
                                            static_cast<engine::DisplayObject*>(bright_.get()),
                                            static_cast<engine::DisplayObject*>(bleft_.get())}) {
    setChildIndex(part, getChildIndex(imgNailBar_.get()));
  }
}

void Nail::shield(bool on) {
  if (on) {
    addChild(imgMask_);
  } else {
    imgMask_->removeFromParent();
  }
}

void Nail::setNailTouches(bool on) {
  if (on && !nailTouches_) {
    nailTouches_ = addEventListener(engine::events::kTouch, [this](engine::Event& e) { touchcolor(e); });
  } else if (!on && nailTouches_) {
    removeEventListener(engine::events::kTouch, nailTouches_);
    nailTouches_ = 0;
  }
}

void Nail::setRemover(bool on) {
  if (on && !remover_) {
    countclear_ = {};
    remover_ = addEventListener(engine::events::kTouch, [this](engine::Event& e) { touchclear(e); });
  } else if (!on && remover_) {
    removeEventListener(engine::events::kTouch, remover_);
    remover_ = 0;
  }
}

void Nail::swapStrip() {
  if (oldnum_ != kRemover) strip_->clear();
  if (numPage_ != kRemover) {
    loadStrip();
    return;
  }
  nowSub_ = 0;
  bleft_->setVisible(false);
  bright_->setVisible(false);
  onNextFrame([this] { slideUpEnded(); });
}

void Nail::loadStrip() {
  strip_->load(
      numPage_, [this](int item, const engine::Touch& touch) { onItem(item, touch); }, [this] { stripReady(); });
}

void Nail::stripReady() {
  nowSub_ = 0;
  if (SwipeStrip* swipe = strip_->swipe()) swipe->setArrowStepHandler([this](bool stepping) { shield(stepping); });
  if (!firstTime_) {
    slide_->up([this] { slideUpEnded(); });
    return;
  }
  firstTime_ = false;
  setNailTouches(true);
  guide_.startIfDue(0);
  dispatchOnMain(hubevents::kLoadingComplete);
}

void Nail::slideUpEnded() {
  switch (numPage_) {
    case kPolishA:
    case kPolishB: guide_.startIfDue(1); [[fallthrough]];
    case kLength: setNailTouches(true); break;
    case kBracelets:
    case kRings:
    case kStickers: guide_.startIfDue(NailGuide::flagOfPage(numPage_)); break;
    case kRemover:
      guide_.startIfDue(NailGuide::flagOfPage(kRemover));
      setRemover(true);
      break;
  }
  shield(false);
}

void Nail::triggerLR(engine::Event& event) {
  SwipeStrip* swipe = strip_->swipe();
  if (!swipe) return;
  if (event.target() == bleft_.get()) {
    swipe->stepLeft();
  } else {
    swipe->stepRight();
  }
}

// Polish and length items are picked when the touch ends (on the polish
// strips only while it is still a tap); decorations are dragged out.
void Nail::onItem(int item, const engine::Touch& touch) {
  if (numPage_ >= kBracelets && numPage_ <= kStickers) {
    dragFromStrip(item, touch);
    return;
  }
  if (touch.phase != engine::TouchPhase::Ended) return;
  if (numPage_ != kLength && !(strip_->swipe() && strip_->swipe()->isTap())) return;
  pick(item);
}

void Nail::pick(int item) {
  if (guide_.showing()) guide_.show(numPage_ == kLength ? NailGuide::kAfterLengthPick : NailGuide::kAfterPolishPick);
  SoundLoad::play("press");
  nowSub_ = item + 1;
  strip_->mark(item);
}

void Nail::onNextFrame(std::function<void()> run) {
  if (nextFrame_) removeEventListener(engine::events::kEnterFrame, nextFrame_);
  nextFrame_ = 0;
  if (!run) return;
  nextFrame_ = addEventListener(engine::events::kEnterFrame, [this, run](engine::Event&) {
    onNextFrame(nullptr);
    run();
  });
}

}  // namespace game
