#include "game/pages/nail/NailPads.h"

#include "game/core/SoundLoad.h"
#include "game/pages/nail/Nail.h"

namespace game::nail {

namespace {

MyMoviePtr frameClip(const engine::TextureAtlasPtr& atlas, const std::string& prefix, const std::string& name,
                     double x, double y) {
  auto clip = std::make_shared<MyMovie>(atlas->getTextures(prefix), NailHands::kFps, false);
  clip->setName(name);
  clip->setPosition(x, y);
  return clip;
}

}  // namespace

NailPads::NailPads(Nail& page) : page_(page) {}

NailPads::~NailPads() = default;

void NailPads::add(const engine::TextureAtlasPtr& pad1, const engine::TextureAtlasPtr& pad2,
                   const engine::TextureAtlasPtr& pillow) {
  mcPad1_ = frameClip(pad1, "pad", "pad1", 0, Nail::kShieldY);
  mcPad2_ = frameClip(pad2, "pad", "pad2", 0, Nail::kShieldY);
  mcPad2_->setVisible(false);
  mcPillow_ = frameClip(pillow, "pillow", "pillow", -67.9, -8.85);
  for (const auto& decor : {mcPad1_, mcPad2_, mcPillow_}) {
    decor->addEventListener(engine::events::kTouch, [this](engine::Event& e) { onDecorTouch(e); });
    page_.addChild(decor);
  }
}

void NailPads::onDecorTouch(engine::Event& event) {
  const auto* target = static_cast<const engine::DisplayObject*>(event.currentTarget());
  const auto touch = static_cast<engine::TouchEvent&>(event).touchOn(target, engine::TouchPhase::Began);
  if (touch) changeDecorate(*touch, target);
}

bool NailPads::onHands(double stageX, double stageY) const {
  const double r2 = page_.ratioY2();
  return nailZones().atStage(stageX, stageY, r2) || ringZones().atStage(stageX, stageY, r2) ||
         wristZones(r2).atStage(stageX, stageY, r2) || palmZones().atStage(stageX, stageY, r2);
}

// A tap on the pillow changes the pillow, except at the right edge and below
// its line, where it changes the pad; a tap on the pad changes it below the
// pillow's line, above the page and at the right edge. Taps on the hands never do.
void NailPads::changeDecorate(const engine::Touch& touch, const engine::DisplayObject* on) {
  const double x = touch.globalX, y = touch.globalY, r2 = page_.ratioY2();
  if (onHands(x, y)) return;
  const engine::DisplayObject* visiblePad = mcPad1_->visible() ? mcPad1_.get() : mcPad2_.get();
  const engine::DisplayObject* target = nullptr;
  if (on == mcPillow_.get()) {
    target = x <= kDecorLine && y <= kPillowLine + r2 ? on : visiblePad;
  } else if (y >= kPillowLine + r2 || y < r2 || x > kDecorLine) {
    target = on;
  }
  if (!target) return;
  page_.burst({x, y - r2}, 1);
  SoundLoad::play("changepad");
  advanceDesign(target);
}

// Six pillow designs; the pad's six run through pad 1's four and pad 2's two.
void NailPads::advanceDesign(const engine::DisplayObject* target) {
  if (target == mcPillow_.get()) {
    mcPillow_->setCurrentFrame(mcPillow_->currentFrame() >= mcPillow_->numFrames() - 1 ? 0 : mcPillow_->currentFrame() + 1);
    return;
  }
  MyMovie& pad = target == mcPad1_.get() ? *mcPad1_ : *mcPad2_;
  MyMovie& other = &pad == mcPad1_.get() ? *mcPad2_ : *mcPad1_;
  if (pad.currentFrame() < pad.numFrames() - 1) {
    pad.setCurrentFrame(pad.currentFrame() + 1);
    return;
  }
  pad.setVisible(false);
  other.setCurrentFrame(0);
  other.setVisible(true);
}

}  // namespace game::nail
