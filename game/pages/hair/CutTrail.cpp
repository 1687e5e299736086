/*
 * Keeps a particle emitter running for the whole life of a trail and shows or hides it by alpha
 * alone. Touch events write the finger's position into a holder clip, and the emitter reads it
 * back on each frame event. Calling start() again goes through remove() first, which is also how
 * the object ends.
 */
#include "game/pages/hair/CutTrail.h"

#include "engine/app/Engine.h"
#include "engine/display/Touch.h"
#include "game/core/SharedState.h"
#include "game/pages/look/LookFrames.h"

namespace game::hair {
namespace {

constexpr double kHolderFps = 25;

}  // namespace

void CutTrail::start(engine::Container& page, const engine::TextureAtlas* toolAtlas, std::function<bool()> showsFor) {
  remove();
  page_ = &page;
  showsFor_ = std::move(showsFor);
  mcBlank_ = std::make_shared<MyMovie>(look::lookClipFrames(toolAtlas, "mcBlank"), kHolderFps, true);
  effect_ = std::make_shared<CutEffect>();
  effect_->setName("particle");
  effect_->setAlpha(0);
  page.addChild(effect_);
  if (engine::Engine* engine = engine::Engine::current()) engine->clock().add(effect_);
  effect_->start(-1);
  touchListener_ = page.addEventListener(engine::events::kTouch, [this](engine::Event& event) { touchParticle(event); });
  frameListener_ = effect_->addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { eventDrag(); });
}

void CutTrail::touchParticle(engine::Event& event) {
  const engine::Touch& touch = static_cast<engine::TouchEvent&>(event).touch();
  // An ending touch returns before the holder moves, so the hidden emitter stays at the last
  // point.
  if (touch.phase == engine::TouchPhase::Ended) {
    effect_->setAlpha(0);
    return;
  }
  mcBlank_->setPosition(touch.globalX, touch.globalY);
  // The tool is asked only as a touch begins; changing it in mid-drag neither shows nor hides the
  // trail.
  if (touch.phase == engine::TouchPhase::Began && showsFor_()) effect_->setAlpha(1);
}

void CutTrail::eventDrag() { effect_->setEmitterPosition(mcBlank_->x(), mcBlank_->y() - state().ratioY2); }

void CutTrail::remove() {
  if (page_ && touchListener_) page_->removeEventListener(engine::events::kTouch, touchListener_);
  touchListener_ = 0;
  // Null when no trail was started, as the destructor may find it.
  if (effect_) {
    effect_->removeEventListener(engine::events::kEnterFrame, frameListener_);
    effect_->stop();
    effect_->leaveClock();
    effect_->removeFromParent(true);
  }
  frameListener_ = 0;
  effect_.reset();
  if (mcBlank_) mcBlank_->dispose();
  mcBlank_.reset();
  page_ = nullptr;
}

}  // namespace game::hair
