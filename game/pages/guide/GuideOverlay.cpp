/*
 * Runs a step-by-step guide over a page: a dark layer with holes over the things to use, a
 * caption, and at times a picture and a moving pointer. Starting it checks the guide's flag, makes
 * the layer once and shows the first step; each later step replaces the caption and extras and
 * redraws the same layer. Finishing records the flag, saves the game and unlocks the page's tools,
 * while disposing drops everything without recording it. The pieces sit on the page's hub, not on
 * the page, so they must be taken off explicitly.
 */
#include "game/pages/guide/GuideOverlay.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/display/DrawInto.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"

namespace game {
namespace {

// Page y of the layer's top edge: the full-screen area starts 171 above the page.
constexpr double kLayerTopInPage = -171;

engine::Painter* enginePainter() {
  engine::Engine* engine = engine::Engine::current();
  return engine ? engine->painter() : nullptr;
}

void takeOff(const engine::DisplayObjectPtr& object) {
  if (object) object->removeFromParent(true);
}

}  // namespace

// An index past the end of the entry's flags reads as not set; the index must not be negative.
bool GuideFlag::isSet() const {
  const std::vector<bool>& flags = state().allGuide[entry].flags;
  return index < static_cast<int>(flags.size()) && flags[index];
}

// The flags are never grown here: an index past their end is ignored.
void GuideFlag::set() const {
  std::vector<bool>& flags = state().allGuide[entry].flags;
  if (index < static_cast<int>(flags.size())) flags[index] = true;
}

GuideOverlay::GuideOverlay(Face& page, RightCaption rightCaption) : page_(page), rightCaption_(rightCaption) {}

GuideOverlay::~GuideOverlay() { dispose(); }

void GuideOverlay::setPictures(engine::TextureAtlasPtr pictures, engine::TextureAtlasPtr pointers) {
  pictures_ = std::move(pictures);
  pointers_ = std::move(pointers);
}

void GuideOverlay::setToolLock(std::string prefix, int count) {
  lockPrefix_ = std::move(prefix);
  lockCount_ = count;
}

engine::Container* GuideOverlay::hub() const { return page_.main(); }

// Returns false, leaving any running guide alone, when the flag is already set. Otherwise a
// running guide is dropped first, without setting its flag.
bool GuideOverlay::start(GuideSteps steps, GuideFlag flag, int firstNumber) {
  if (flag.isSet()) return false;
  dispose();
  steps_ = std::move(steps);
  flag_ = flag;
  firstNumber_ = firstNumber;
  // Must be set before show(), which does nothing while no guide is running.
  running_ = true;
  makeLayer();
  show(firstNumber);
  return true;
}

void GuideOverlay::makeLayer() {
  layer_ = std::make_unique<engine::RenderTexture>(kLayerWidth, kLayerHeight, 1, enginePainter());
  layerImage_ = std::make_shared<engine::Image>(layer_->texture());
  layerImage_->setName("guideLayer");
  // The layer is drawn at half size and shown doubled, so a 100-unit-wide hole in the page is 50
  // wide in the layer.
  layerImage_->setScale(2);
  layerImage_->setPosition(0, state().ratioY2 + kLayerTopInPage);
  layerImage_->setTouchable(false);
  black_ = std::make_shared<engine::Quad>(kLayerWidth, kLayerHeight, 0x000000);
  black_->setAlpha(kDimAlpha);
}

void GuideOverlay::show(int number) {
  if (!running_) return;
  // Step numbers start at firstNumber_, not 0: with a first number of 3 and four steps, 3 to 6 are
  // valid. Any other number is logged and leaves the current step on screen, so next() after the
  // last step does not close the guide.
  const int index = number - firstNumber_;
  if (index < 0 || index >= count()) {
    engine::logLine("guide: no step " + std::to_string(number) + " in a table of " + std::to_string(count()));
    return;
  }
  // The old pieces come off before new ones are made, as the new pointers would overwrite the only
  // handles to them here.
  removeExtras();
  step_ = number;
  const GuideStep& step = steps_[index];
  makeCaption(step);
  drawLayer(step);
  makeExtras(step);
  putOnHub();
  showing_ = true;
}

void GuideOverlay::next() {
  if (running_) show(step_ + 1);
}

// Black at 0.6 everywhere, then the holes erased. A page rectangle maps to
// the half-size layer at (x / 2, (y + 171) / 2), so its edges fall on a
// two-unit grid of the page.
void GuideOverlay::drawLayer(const GuideStep& step) {
  layer_->clear();
  engine::drawInto(*layer_, *black_);
  engine::Quad hole(step.hole.width / 2, step.hole.height / 2, 0x000000);
  // A hole at y 329 lands at (329 + 171) / 2 = 250 in the layer. ratioY2 is left out because the
  // layer's image is already moved by it.
  hole.setPosition(step.hole.x / 2, (step.hole.y - kLayerTopInPage) / 2);
  engine::drawInto(*layer_, hole, engine::BlendMode::Erase);
  if (step.secondHole) {
    // The second hole is used as it stands, neither halved nor moved by 171, so its numbers are in
    // layer units: a width of 50 uncovers 100 page units.
    engine::Quad second(step.secondHole->width, step.secondHole->height, 0x000000);
    second.setPosition(step.secondHole->x, step.secondHole->y);
    engine::drawInto(*layer_, second, engine::BlendMode::Erase);
  }
}

void GuideOverlay::makeCaption(const GuideStep& step) {
  engine::TextFormat format;
  format.font = "Verdana";
  format.size = kCaptionSize;
  format.rgb = 0xFFFFFF;
  format.hAlign = step.align;
  format.vAlign = engine::VAlign::Center;
  // Any language other than "en" gets the Thai text.
  const std::string& text = state().mainlng == "en" ? step.english : step.thai;
  caption_ = std::make_shared<engine::TextField>(step.boxWidth, step.boxHeight, text, format);
  caption_->setName("guideText");
  caption_->setTouchable(false);
  const engine::Rect& hole = step.hole;
  double x = hole.x + step.shift;
  // Centred captions ignore the shift: a hole at x 100, 200 wide, with a box of 300 gives 100 +
  // 100 - 150 = 50.
  if (step.align == engine::HAlign::Center) x = hole.x + hole.width / 2 - step.boxWidth / 2;
  if (step.align == engine::HAlign::Right) {
    // Right-aligned boxes end at the hole's right edge, moved left by the shift only when the page
    // asked for that. A hole ending at 300 with a box of 150 and a shift of 20 gives 130, or else
    // 150.
    x = hole.right() - step.boxWidth - (rightCaption_ == RightCaption::SubtractsShift ? step.shift : 0);
  }
  double y = hole.y - step.above;
  // A fixed place overrides both the alignment and the height, but ratioY2 is still added below.
  if (step.captionAt) x = step.captionAt->x, y = step.captionAt->y;
  caption_->setPosition(x, y + state().ratioY2);
}

void GuideOverlay::makeExtras(const GuideStep& step) {
  const double down = state().ratioY2;
  if (step.picture) {
    const engine::TexturePtr frame = pictures_ ? pictures_->getTexture(step.picture->frame) : nullptr;
    // A missing frame is only logged; the image is still made, with a null texture. The pointer
    // below likewise gets an empty frame list.
    if (!frame) engine::logLine("guide: no picture \"" + step.picture->frame + "\" to show");
    picture_ = std::make_shared<engine::Image>(frame);
    picture_->setName("guideImage");
    picture_->setPosition(step.picture->at.x, step.picture->at.y + down);
    picture_->setRotation(step.picture->rotation);
    picture_->setTouchable(false);
  }
  if (step.pointer) {
    std::vector<engine::TexturePtr> frames;
    if (pointers_) frames = pointers_->getTextures(step.pointer->prefix);
    if (frames.empty()) engine::logLine("guide: no pointer clip \"" + step.pointer->prefix + "\" to show");
    pointer_ = std::make_shared<MyMovie>(std::move(frames), kPointerFps, true);
    pointer_->setName("guideMovie");
    pointer_->setPosition(step.pointer->at.x, step.pointer->at.y + down);
    if (step.pointer->mirrored) pointer_->setScaleX(-1);
    pointer_->setTouchable(false);
    pointer_->playMC();
  }
}

// Layer first (taken off and put back on top), then the caption and extras above it.
void GuideOverlay::putOnHub() {
  engine::Container* top = hub();
  if (!top) {
    engine::logLine("guide: the page is not on a hub; the step is not shown");
    return;
  }
  // Taken off without the true that takeOff passes, since this image is used again for the
  // following steps.
  layerImage_->removeFromParent();
  top->addChild(layerImage_);
  top->addChild(caption_);
  if (picture_) top->addChild(picture_);
  if (pointer_) top->addChild(pointer_);
}

void GuideOverlay::removeExtras() {
  takeOff(picture_);
  picture_.reset();
  if (pointer_) pointer_->stopMC();
  takeOff(pointer_);
  pointer_.reset();
  takeOff(caption_);
  caption_.reset();
}

// Hides the step but keeps the guide running with its table and layer, so next() can carry on from
// the same step number.
void GuideOverlay::takeDown() {
  if (!running_) return;
  removeExtras();
  if (layer_) layer_->clear();
  showing_ = false;
}

void GuideOverlay::finish() {
  if (!running_) return;
  // Comes before running_ is cleared, because takeDown() returns early once it is false. The flag
  // is set before the save so that the saved game can include it.
  takeDown();
  flag_.set();
  MyShare::saveGame();
  running_ = false;
  freeLayer();
  // One past the last tool is the value that makes them all touchable again.
  if (lockCount_ > 0) enableButtons(lockCount_ + 1);
}

void GuideOverlay::freeLayer() {
  if (layer_) {
    layer_->clear();
    layer_->dispose();
  }
  layer_.reset();
  takeOff(layerImage_);
  layerImage_.reset();
  black_.reset();
}

// Ends the guide without setting its flag, saving or changing the tool buttons, so the same guide
// can start again later. It also works when nothing was made.
void GuideOverlay::dispose() {
  removeExtras();
  freeLayer();
  steps_.clear();
  running_ = false;
  showing_ = false;
}

// Leaves just tool n touchable; with 8 tools, 3 allows only the third, 9 allows all and 0 none.
// Names the page has no member for are skipped.
void GuideOverlay::enableButtons(int n) {
  for (int k = 1; k <= lockCount_; ++k) {
    const engine::DisplayObjectPtr button = page_.member(lockPrefix_ + std::to_string(k));
    if (!button) continue;
    button->setTouchable(n == k || n == lockCount_ + 1);
  }
}

void GuideOverlay::hidePointer() {
  // Hides only this step's pointer; the next step makes its own.
  if (pointer_) pointer_->setVisible(false);
}

}  // namespace game
