/*
 * Draws a progress bar by sliding a fill picture sideways inside a clipping window, and fades it
 * with a per-frame listener. build() must come first, since show(), hide() and setFill() use its
 * pictures without a check. show() and hide() end a running fade before they set alpha, or the
 * next frame would lower it again.
 */
#include "game/pages/hair/ProgressBar.h"

#include "game/pages/look/LookFrames.h"
#include "game/pages/look/PageParts.h"

namespace game::hair {
namespace {

constexpr engine::Point kBackAt{62.65, 812.55}, kWindowAt{67.3, 816.05}, kFrameAt{54.05, 798.35};

}  // namespace

void ProgressBar::build(engine::Container& page, const engine::TextureAtlas* atlas) {
  back_ = namedImage(look::lookFrame(atlas, "barBG"), "hairbarbg", kBackAt);
  window_ = std::make_shared<engine::ClipContainer>(engine::Rect{0, 0, 630, 48});
  window_->setName("hairbar");
  window_->setPosition(kWindowAt.x, kWindowAt.y);
  fill_ = namedImage(look::lookFrame(atlas, "barTween"), "hairbartween", {-kFillWidth, 0});
  window_->addChild(fill_);
  frame_ = namedImage(look::lookFrame(atlas, "barFrame"), "hairbarframe", kFrameAt);
  // The order of adding sets the depth: the frame comes last and so lies over the fill.
  for (const engine::DisplayObjectPtr& part : {engine::DisplayObjectPtr(back_), engine::DisplayObjectPtr(window_),
                                               engine::DisplayObjectPtr(frame_)}) {
    part->setTouchable(false);
    page.addChild(part);
  }
  setAlpha(0);
}

void ProgressBar::setAlpha(double alpha) {
  back_->setAlpha(alpha);
  window_->setAlpha(alpha);
  frame_->setAlpha(alpha);
}

void ProgressBar::show() {
  stopFade();
  setAlpha(1);
}

void ProgressBar::hide() {
  stopFade();
  setAlpha(0);
}

// Half full, for example, puts the fill at x = -620 + 310 = -310.
void ProgressBar::setFill(double fraction) { fill_->setX(-kFillWidth + kFillWidth * fraction); }

void ProgressBar::fadeOut() {
  // A second listener would overwrite the id of the first, which could then no longer be removed.
  if (fading() || !back_) return;
  fadeListener_ = back_->addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { fadeStep(); });
}

void ProgressBar::fadeStep() {
  setAlpha(back_->alpha() - kFadeStep);
  if (back_->alpha() > 0) return;
  // The fill is emptied only once the bar is invisible, so it is not seen jumping back.
  setFill(0);
  stopFade();
}

void ProgressBar::stopFade() {
  if (fadeListener_ && back_) back_->removeEventListener(engine::events::kEnterFrame, fadeListener_);
  fadeListener_ = 0;
}

void ProgressBar::useFrames(const engine::TextureAtlas* atlas) {
  back_->setTexture(look::lookFrame(atlas, "barBG"));
  fill_->setTexture(look::lookFrame(atlas, "barTween"));
  frame_->setTexture(look::lookFrame(atlas, "barFrame"));
}

}  // namespace game::hair
