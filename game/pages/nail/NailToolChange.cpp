/*
 * Runs a tool change as a chain of callbacks: triggerMain shields the page and slides the lower
 * bar down, swapStrip empties it and loads the next strip, stripReady slides it up, and
 * slideUpEnded switches on the new tool's touches and lifts the shield. The remover has no strip,
 * so swapStrip goes to slideUpEnded one frame later without a slide. numPage_ already names the
 * new tool while the chain runs, and oldnum_ the one being left. The bars must be built before the
 * strip, and both before start().
 */
#include "game/pages/nail/NailToolChange.h"

#include "game/core/SoundLoad.h"
#include "game/pages/look/PageParts.h"
#include "game/pages/nail/Nail.h"

namespace game::nail {

namespace {
constexpr double kShieldWidth = 768, kShieldHeight = 1366;
constexpr double kMainMarkerDx = 10, kMainMarkerDy = -40;

// Reads the tool from the last character, so "btntool5" gives 5; this holds only while tool
// numbers have one digit.
int toolOf(const std::string& buttonName) { return buttonName.empty() ? 0 : buttonName.back() - '0'; }
}  // namespace

NailToolChange::NailToolChange(Nail& page) : page_(page) {}

NailToolChange::~NailToolChange() = default;

void NailToolChange::makeShield() {
  imgMask_ = page_.shieldImage(kShieldWidth, kShieldHeight, "imgMask");
  imgMask_->setY(Nail::kShieldY);
}

void NailToolChange::addBars(const engine::TextureAtlas& pictures) {
  const double r2 = page_.ratioY2();
  imgNailBar2_ = namedImage(pictures.getTexture("nailBar2"), "imgNailBar2", {kMinorBarX, kMinorBarY + r2});
  imgNailBar_ = namedImage(pictures.getTexture("nailBar1"), "imgNailBar", {0, kMainBarY + r2});
  page_.addChild(imgNailBar2_);
  page_.addChild(imgNailBar_);
  imgSelectMain_ = namedImage(pictures.getTexture("selectit"), "imgSelectMain", {kMarkerX, kMarkerY + r2});
  imgSelectMain_->setRotation(kMarkerTurn);
  imgSelectMain_->setTouchable(false);
  addToolButtons(pictures);
  addArrows(pictures);
  // Added last so that the marker lies over the tool buttons.
  page_.addChild(imgSelectMain_);
}

void NailToolChange::addToolButtons(const engine::TextureAtlas& pictures) {
  for (int slot = 0; slot < kToolCount; ++slot) {
    const std::string k = std::to_string(kToolOfSlot[slot]);
    auto button = namedButton(pictures.getTexture("nailTool" + k), pictures.getTexture("nailTool" + k + "b"),
                              "btntool" + k);
    // The slot sets the place and kToolOfSlot the tool, so buttons can be reordered without
    // changing their names or pictures.
    button->setPosition(kToolPitch * slot, kToolY + page_.ratioY2());
    button->addEventListener(engine::events::kTriggered, [this](engine::Event& e) { triggerMain(e); });
    page_.addChild(button);
    page_.setMember(button->name(), button);
    tools_[slot] = button;
  }
}

void NailToolChange::addArrows(const engine::TextureAtlas& pictures) {
  bleft_ = namedButton(pictures.getTexture("btnL1"), pictures.getTexture("btnL2"), "bleft");
  bleft_->setPosition(kLeftArrowX, kArrowY + page_.ratioY2());
  bright_ = namedButton(pictures.getTexture("btnR1"), pictures.getTexture("btnR2"), "bright");
  bright_->setPosition(kRightArrowX, kArrowY + page_.ratioY2());
  for (const auto& arrow : {bleft_, bright_}) {
    arrow->addEventListener(engine::events::kTriggered, [this](engine::Event& e) { triggerLR(e); });
    page_.addChild(arrow);
  }
}

// Needs the arrows from addBars(), which the strip is given here.
void NailToolChange::addStrip(const engine::TextureAtlas& pictures) {
  strip_ = std::make_unique<NailStrip>(bleft_, bright_, pictures.getTexture("selectit"), page_.ratioY2());
  page_.addChild(strip_->holder());
}

// The slide is built from the arrows, the minor bar and the strip holder, so addBars() and
// addStrip() come first. firstTime_ makes stripReady() finish the start-up instead of sliding.
void NailToolChange::start() {
  const double r2 = page_.ratioY2();
  slide_ = std::make_unique<SubBarSlide>(
      page_.shared_from_this(), std::vector<engine::DisplayObjectPtr>{bleft_, bright_, imgNailBar2_, strip_->holder()},
      SubBarSlide::Line{strip_->holder(), kBarDownLine + r2}, SubBarSlide::Line{imgNailBar2_, kMinorBarY + r2});
  firstTime_ = true;
  numPage_ = kLength;
  loadStrip();
}

void NailToolChange::releaseStrip() {
  if (strip_) strip_->release();
}

void NailToolChange::stop() {
  slide_.reset();  // it holds the page, which delivers its frames
  onNextFrame(nullptr);
}

bool NailToolChange::shielded() const { return imgMask_ && imgMask_->parent() == &page_; }

void NailToolChange::triggerMain(engine::Event& event) {
  auto* button = dynamic_cast<engine::Button*>(event.target());
  if (!button) return;
  // The marker moves before the check for the open tool; pressing that tool just puts it back
  // where it was.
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
  // Goes up before the slide starts, so no second tool press can overwrite oldnum_ and numPage_
  // halfway through the change.
  shield(true);
  if (oldnum_ == kRemover) {
    page_.polish().setRemover(false);
  } else {
    // Also reached from the decoration pages, where these touches are already off and the call
    // does nothing.
    page_.polish().setNailTouches(false);
  }
  SoundLoad::play("pressmenu");
  // Leaving the remover, the bar is already down: the slide ends on its first frame.
  slide_->down([this] { swapStrip(); });
}

// The lower strip, its arrows and the minor bar go directly beneath the main bar.
void NailToolChange::restackLowerBar() {
  for (const engine::DisplayObject* part : {static_cast<engine::DisplayObject*>(strip_->holder().get()),
                                            static_cast<engine::DisplayObject*>(bright_.get()),
                                            static_cast<engine::DisplayObject*>(bleft_.get())}) {
    page_.setChildIndex(part, page_.getChildIndex(imgNailBar_.get()));
  }
}

// Adding the shield again on each use puts it above everything the page has gained since.
void NailToolChange::shield(bool on) {
  if (on) {
    page_.addChild(imgMask_);
  } else {
    imgMask_->removeFromParent();
  }
}

void NailToolChange::swapStrip() {
  // Coming from the remover there is nothing to clear: the strip was emptied on the way into it.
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

void NailToolChange::loadStrip() {
  strip_->load(
      numPage_, [this](int item, const engine::Touch& touch) { onItem(item, touch); }, [this] { stripReady(); });
}

void NailToolChange::stripReady() {
  // A pick belongs to the strip it was made on; kept, it would apply an item of the old strip with
  // the new tool.
  nowSub_ = 0;
  // An arrow step shields the page while it runs, so a step and a tool change cannot overlap.
  if (SwipeStrip* swipe = strip_->swipe()) swipe->setArrowStepHandler([this](bool stepping) { shield(stepping); });
  if (!firstTime_) {
    slide_->up([this] { slideUpEnded(); });
    return;
  }
  firstTime_ = false;
  page_.polish().setNailTouches(true);
  page_.guide().startIfDue(0);
  // Sent last, once the nail touches and the guide are in place.
  page_.dispatchOnMain(hubevents::kLoadingComplete);
}

// Both polish pages share guide step 1 and fall through to the nail touches they have in common
// with the length page. The length page starts no guide here; step 0 is started by stripReady() on
// the first strip.
void NailToolChange::slideUpEnded() {
  NailGuide& guide = page_.guide();
  switch (numPage_) {
    case kPolishA:
    case kPolishB: guide.startIfDue(1); [[fallthrough]];
    case kLength: page_.polish().setNailTouches(true); break;
    case kBracelets:
    case kRings:
    case kStickers: guide.startIfDue(NailGuide::flagOfPage(numPage_)); break;
    case kRemover:
      guide.startIfDue(NailGuide::flagOfPage(kRemover));
      page_.polish().setRemover(true);
      break;
  }
  shield(false);
}

void NailToolChange::triggerLR(engine::Event& event) {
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
void NailToolChange::onItem(int item, const engine::Touch& touch) {
  // The range test relies on the three decoration pages having consecutive ToolPage values. They
  // get every touch phase, as a drag needs more than the end.
  if (numPage_ >= kBracelets && numPage_ <= kStickers) {
    page_.decorate().dragFromStrip(item, touch, *strip_);
    return;
  }
  if (touch.phase != engine::TouchPhase::Ended) return;
  if (numPage_ != kLength && !(strip_->swipe() && strip_->swipe()->isTap())) return;
  pick(item);
}

void NailToolChange::pick(int item) {
  NailGuide& guide = page_.guide();
  if (guide.showing()) guide.show(numPage_ == kLength ? NailGuide::kAfterLengthPick : NailGuide::kAfterPolishPick);
  SoundLoad::play("press");
  // Stored as item + 1 because 0 means no pick: item 0 becomes 1, and NailPolish takes the 1 off
  // again.
  nowSub_ = item + 1;
  strip_->mark(item);
}

// Holds at most one waiting step: a new call drops the earlier one, and a null `run` only cancels.
void NailToolChange::onNextFrame(std::function<void()> run) {
  if (nextFrame_) page_.removeEventListener(engine::events::kEnterFrame, nextFrame_);
  nextFrame_ = 0;
  if (!run) return;
  nextFrame_ = page_.addEventListener(engine::events::kEnterFrame, [this, run](engine::Event&) {
    onNextFrame(nullptr);
    run();
  });
}

}  // namespace game::nail
