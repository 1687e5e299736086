/*
 * Plays short bursts of clips over a page and clears them away when they are done. A table maps
 * each kind to an atlas, a frame prefix and the clip spots; createAsset() builds the clips from it
 * and watches one lead clip. When the lead reaches its end frame, finish() dispatches
 * completeEffect on the parent, where PageEffects listens and removes the effect given in the
 * event data. That listener exists only while effects are running.
 */
#include "game/core/StarEffect.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "game/core/SharedState.h"

namespace game {
namespace {

enum class Sheet { Star, Star2, Star3, Smoke };

struct ClipSpot {
  double x, y;
  double rotation = 0;
  bool mirrored = false;
};

struct EffectKind {
  Sheet sheet;
  const char* prefix;
  double fps;
  int endFrame;
  std::vector<ClipSpot> spots;  // in the order they are added, bottom first
  // Must index an entry of spots: playClips() returns null otherwise, and createAsset() reads the
  // returned clip's frame count. For combHair, 2 picks the clip at 523.5, 465.5.
  size_t lead = 0;              // the spot whose clip ends the effect
};

constexpr int kStarEnd = 7;
constexpr int kSmokeEnd = 14;

const std::map<std::string, EffectKind>& kinds() {
  static const std::map<std::string, EffectKind> table{
      {"eyeL", {Sheet::Star, "bigEffectA", 15, kStarEnd, {{523.5, 295.5}}}},
      {"eyeR", {Sheet::Star2, "bigEffectB", 15, kStarEnd, {{103, 295.5}}}},
      {"cheekL", {Sheet::Star, "bigEffectA", 15, kStarEnd, {{555.05, 419.12, 0.5}}}},
      {"cheekR", {Sheet::Star2, "bigEffectB", 15, kStarEnd, {{99.49, 501.36, -0.5}}}},
      {"mouth", {Sheet::Star3, "bigEffectC", 15, kStarEnd, {{232, 502}}}},
      {"washHair", {Sheet::Star, "bigEffectA", 15, kStarEnd, {{523.5, 265.5}, {240, 265.5, 0, true}}}},
      {"nail", {Sheet::Star, "bigEffectA", 15, kStarEnd, {{280.5, 265.5}, {240, 265.5, 0, true}}}},
      {"smoke", {Sheet::Smoke, "smoke", 30, kSmokeEnd, {{10, 0}, {-10, 0, 0, true}}}},
      // The upper pair is added first, so it lies under the lower pair.
      {"combHair",
       {Sheet::Star,
        "bigEffectA",
        15,
        kStarEnd,
        {{503.5, 205.5}, {260, 205.5, 0, true}, {523.5, 465.5}, {240, 465.5, 0, true}},
        2}},
  };
  return table;
}

const engine::TextureAtlasPtr& sheetOf(const EffectAtlases& atlases, Sheet sheet) {
  switch (sheet) {
    case Sheet::Star2: return atlases.star2;
    case Sheet::Star3: return atlases.star3;
    case Sheet::Smoke: return atlases.smoke;
    case Sheet::Star: break;
  }
  return atlases.star;
}

// Adds and plays the clips of `effect`; returns the one whose frame ends it.
MyMoviePtr playClips(engine::Container& onto, const EffectKind& effect, const std::vector<engine::TexturePtr>& frames) {
  MyMoviePtr lead;
  for (size_t i = 0; i < effect.spots.size(); ++i) {
    const ClipSpot& spot = effect.spots[i];
    auto clip = std::make_shared<MyMovie>(frames, effect.fps, false);
    clip->setPosition(spot.x, spot.y);
    clip->setRotation(spot.rotation);
    if (spot.mirrored) clip->setScaleX(-1);
    onto.addChild(clip);
    clip->playMC();
    if (i == effect.lead) lead = clip;
  }
  return lead;
}

}  // namespace

EffectAtlases EffectAtlases::shared() {
  const SharedState& s = state();
  return {s.textureStar, s.textureStar2, s.textureStar3, s.textureSmoke};
}

StarEffect::StarEffect(EffectAtlases atlases) : atlases_(std::move(atlases)) {}

void StarEffect::createAsset(const std::string& kind) {
  kind_ = kind;
  const auto found = kinds().find(kind);
  if (found == kinds().end()) {
    engine::logLine("StarEffect: unknown kind \"" + kind + "\"; it ends at once");
  } else {
    const EffectKind& effect = found->second;
    const engine::TextureAtlasPtr& sheet = sheetOf(atlases_, effect.sheet);
    const auto frames = sheet ? sheet->getTextures(effect.prefix) : std::vector<engine::TexturePtr>{};
    endFrame_ = effect.endFrame;
    const MyMoviePtr lead = playClips(*this, effect, frames);
    // currentFrame() must be able to equal endFrame_, so with 7 the clip needs at least 8 frames.
    // With fewer, leadClip_ stays null and the first watchFrame() finishes the effect.
    if (lead->numFrames() > endFrame_) {
      leadClip_ = lead;
    } else {
      engine::logLine("StarEffect: \"" + std::string(effect.prefix) + "\" has " + std::to_string(frames.size()) +
                      " frames, too few for \"" + kind + "\"; it ends at once");
    }
  }
  // Set up even when nothing can play, so the end is still reported, and on a later frame event
  // rather than inside createAsset(); show() adds its listener after that call and depends on
  // this.
  frameWatch_ = addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { watchFrame(); });
}

void StarEffect::watchFrame() {
  if (!leadClip_ || leadClip_->currentFrame() == endFrame_) finish();
}

// The dispatch comes last because the page's handler may drop the last reference to this effect.
void StarEffect::finish() {
  removeEventListener(engine::events::kEnterFrame, frameWatch_);
  leadClip_.reset();
  removeChildren(true);
  // The frame watch runs only on the stage, so the effect still has its page.
  if (engine::Container* page = parent()) page->dispatchEventWith(kCompleteEffect, false, this);
}

StarEffectPtr PageEffects::show(engine::Container& page, const std::string& kind, double x, double y,
                                EffectAtlases atlases) {
  double effectX = 0, effectY = 0;
  switch (page_) {
    case Page::Makeup:
      if (kind == "washHair") effectY = 30;
      break;
    case Page::Nail:
      // A point at 300, 400 puts the effect at 45, 25, so the "nail" clip at 280.5, 265.5 lies at
      // 325.5, 290.5 on the page.
      effectX = x - 255, effectY = y - 375;
      break;
    case Page::Hair:
    case Page::HairColor:
      break;
  }
  // remove() erases the entry, which ends the loop; with the last one it also drops the listener,
  // so that is added again below.
  if (page_ == Page::Makeup || page_ == Page::Nail) {
    while (!running_.empty()) remove(running_.back().get());
  }
  auto effect = std::make_shared<StarEffect>(std::move(atlases));
  effect->setPosition(effectX, effectY);
  running_.push_back(effect);
  page.addChild(effect);
  effect->createAsset(kind);
  // While effects run, the listener stays on the page it was first added to, so later calls must
  // pass the same page.
  if (!listener_) {
    listenedPage_ = page.weak_from_this();
    listener_ = page.addEventListener(StarEffect::kCompleteEffect, [this](engine::Event& e) { onComplete(e); });
  }
  return effect;
}

void PageEffects::onComplete(engine::Event& event) {
  // The pointer form of any_cast gives null when the data is not a StarEffect*, so such an event
  // is ignored.
  auto* const* effect = std::any_cast<StarEffect*>(&event.data());
  if (effect) remove(*effect);
}

void PageEffects::remove(StarEffect* effect) {
  const auto it = std::find_if(running_.begin(), running_.end(), [&](const auto& e) { return e.get() == effect; });
  if (it == running_.end()) return;
  // Keeps the effect alive for removeFromParent() once the list has let go of it.
  const StarEffectPtr held = *it;
  running_.erase(it);
  held->removeFromParent(true);
  if (running_.empty()) stopListening();
}

void PageEffects::stopListening() {
  // The weak pointer lets this run after the page is gone; then there is nothing to unregister.
  if (auto page = listenedPage_.lock(); page && listener_) page->removeEventListener(StarEffect::kCompleteEffect, listener_);
  listener_ = 0;
  listenedPage_.reset();
  running_.clear();
}

}  // namespace game
