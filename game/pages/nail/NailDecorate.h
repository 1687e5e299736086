#pragma once
#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "game/core/MyMovie.h"
#include "game/pages/nail/NailStrip.h"

namespace game {
class Nail;
}

namespace game::nail {

// The nail page's decorations. On the bracelet, ring and sticker pages an
// item dragged out of the strip is let go over a wrist, a finger or a nail,
// which then wears it; a drop anywhere else misses with a puff of smoke. A
// worn bracelet or ring can be dragged on any tool page: let go over its own
// place it stays, over another it moves there, elsewhere it comes off. Every
// change is stored at once.
class NailDecorate {
 public:
  explicit NailDecorate(Nail& page);
  ~NailDecorate();
  NailDecorate(const NailDecorate&) = delete;
  NailDecorate& operator=(const NailDecorate&) = delete;

  // The worn bracelets and rings listen for drags (the hands are built).
  void listenToWorn();
  // A touch on strip item `item` of a decoration page.
  void dragFromStrip(int item, const engine::Touch& touch, const NailStrip& strip);

 private:
  void dropFromStrip(int item, double x, double stageY);
  void changeDec(MyMovie& clip, int frame);
  void missed(double x, double stageY);
  void touchWorn(engine::Event& event, int slot, bool ring);
  void grab(MyMovie& clip, int slot, bool ring, const engine::Touch& touch);
  void follow(MyMovie& clip, bool ring, const engine::Touch& touch);
  void letGo(MyMovie& clip, bool ring, const engine::Touch& touch);
  void bringToTop(MyMovie& clip);
  MyMovie* clipOfSlot(bool ring, int slot) const;

  Nail& page_;
  engine::ImagePtr imgDrag_;
  // The worn decoration being dragged: its slot and where it stood.
  int nowTouch_ = 0;
  double grabX_ = 0, grabY_ = 0, grabScaleX_ = 1, grabScaleY_ = 1;
};

}  // namespace game::nail
