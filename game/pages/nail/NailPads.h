#pragma once
#include "engine/display/Touch.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/MyMovie.h"

namespace game {
class Nail;
}

namespace game::nail {

// The pad and the pillow the hands lie on. A tap on either, away from the
// hands, changes its design with a burst and a sound: the pillow runs
// through six designs, the pad through pad 1's four and pad 2's two. The
// designs are not stored; every visit starts with the first of each.
class NailPads {
 public:
  explicit NailPads(Nail& page);
  ~NailPads();
  NailPads(const NailPads&) = delete;
  NailPads& operator=(const NailPads&) = delete;

  // The two pads (the second hidden) and the pillow, on top of the page.
  void add(const engine::TextureAtlasPtr& pad1, const engine::TextureAtlasPtr& pad2,
           const engine::TextureAtlasPtr& pillow);

 private:
  void onDecorTouch(engine::Event& event);
  void changeDecorate(const engine::Touch& touch, const engine::DisplayObject* on);
  bool onHands(double stageX, double stageY) const;
  void advanceDesign(const engine::DisplayObject* target);

  Nail& page_;
  MyMoviePtr mcPad1_, mcPad2_, mcPillow_;
};

}  // namespace game::nail
