#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/MyMovie.h"

namespace game {

// The effect pictures: three star atlases and the smoke atlas.
struct EffectAtlases {
  engine::TextureAtlasPtr star, star2, star3, smoke;
  // The ones the hub loaded for the page shown (textureStar .. textureSmoke).
  static EffectAtlases shared();
};

// A sparkle or smoke burst of one to four clips at a fixed spot of the page,
// chosen by kind: "eyeL", "eyeR", "cheekL", "cheekR", "mouth", "washHair",
// "nail", "smoke", "combHair". It ends when its first clip shows frame 7
// (frame 14 for "smoke"): its clips are freed and "completeEffect" goes to
// the container it was added to, with the effect (StarEffect*) as data. The
// effect itself stays there until the page removes it.
class StarEffect : public engine::Container {
 public:
  static inline const std::string kCompleteEffect = "completeEffect";

  explicit StarEffect(EffectAtlases atlases = EffectAtlases::shared());

  // Builds and plays the clips of `kind` at once.
  void createAsset(const std::string& kind);

  const std::string& kind() const { return kind_; }

 private:
  void watchFrame();
  void finish();
  EffectAtlases atlases_;
  std::string kind_;
  MyMoviePtr leadClip_;  // the clip whose frame ends the effect
  int endFrame_ = 0;
  engine::ListenerId frameWatch_ = 0;
};

using StarEffectPtr = std::shared_ptr<StarEffect>;

// How a station page shows its star effects and takes them away when done.
// Hair and colour pages let a running effect run on beside a new one; the
// makeup and nail pages remove a running effect first. Whichever effect
// reports its end is the one removed.
class PageEffects {
 public:
  enum class Page { Hair, HairColor, Makeup, Nail };

  explicit PageEffects(Page page) : page_(page) {}
  ~PageEffects() { stopListening(); }
  PageEffects(const PageEffects&) = delete;
  PageEffects& operator=(const PageEffects&) = delete;

  // Shows `kind` on top of `page`. The nail page gives the point it aims at
  // (the effect stands at x - 255, y - 375); the makeup page shows
  // "washHair" 30 lower; the others stand at the page origin.
  StarEffectPtr show(engine::Container& page, const std::string& kind, double x = 0, double y = 0,
                     EffectAtlases atlases = EffectAtlases::shared());
  // The page is leaving: stop listening and forget the running effects
  // (they go with the page's display tree).
  void stopListening();
  const std::vector<StarEffectPtr>& running() const { return running_; }

 private:
  void remove(StarEffect* effect);
  void onComplete(engine::Event& event);
  Page page_;
  std::weak_ptr<engine::DisplayObject> listenedPage_;
  engine::ListenerId listener_ = 0;
  std::vector<StarEffectPtr> running_;
};

}  // namespace game
