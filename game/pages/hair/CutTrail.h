#pragma once
#include "engine/display/Container.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/CutEffect.h"
#include "game/core/MyMovie.h"

namespace game::hair {

// The trail of particles that follows the finger on the cut stage. It shows
// only while a touch that began with the scissors or the slide in hand is
// down; the particles are emitted at the last touch point, which a holder
// clip ("mcBlank", never on the page) keeps.
class CutTrail {
 public:
  CutTrail() = default;
  CutTrail(const CutTrail&) = delete;
  CutTrail& operator=(const CutTrail&) = delete;
  ~CutTrail() { remove(); }

  // Starts a new trail on top of `page` (a running one goes first);
  // `showsFor` tells whether the tool in hand leaves a trail.
  void start(engine::Container& page, const engine::TextureAtlas* toolAtlas, std::function<bool()> showsFor);
  // Stops the trail, takes it off the clock and the page and frees it.
  void remove();
  const CutEffectPtr& effect() const { return effect_; }

 private:
  void touchParticle(engine::Event& event);
  void eventDrag();

  engine::Container* page_ = nullptr;
  std::function<bool()> showsFor_;
  CutEffectPtr effect_;
  MyMoviePtr mcBlank_;
  engine::ListenerId touchListener_ = 0, frameListener_ = 0;
};

}  // namespace game::hair
