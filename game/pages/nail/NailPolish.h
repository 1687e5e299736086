#pragma once
#include <array>

#include "engine/display/Image.h"
#include "engine/display/Touch.h"
#include "game/pages/nail/NailLayout.h"

namespace game {
class Nail;
}

namespace game::nail {

// The nail page's nail tools. On the polish and length pages a touch on a
// nail gives it the picked item (palette and colour, or length); on the
// remover page a tissue follows the finger, and 20 rub events over one nail
// take its sticker, then its polish. Each handler listens on the whole page
// only while its tool page is open; every change is stored at once.
class NailPolish {
 public:
  explicit NailPolish(Nail& page);
  ~NailPolish();
  NailPolish(const NailPolish&) = delete;
  NailPolish& operator=(const NailPolish&) = delete;

  // The tissue picture, made with the scenery and added only while the remover is rubbing.
  void makeTissue(engine::TexturePtr picture);
  // The tissue hides while a worn decoration is dragged.
  void showTissue(bool shown) { imgTissue_->setVisible(shown); }

  // The polish and length touches on the nails; the remover's rubs (its counters start again).
  void setNailTouches(bool on);
  void setRemover(bool on);
  // The page is leaving: both handlers go.
  void stop();

 private:
  void touchcolor(engine::Event& event);
  void changeNail(int finger);
  void touchclear(engine::Event& event);
  void rub(const engine::Touch& touch);
  void placeTissue(const engine::Touch& touch);
  void clearNail(int finger, double x, double y);
  void listen(engine::ListenerId& id, bool on, void (NailPolish::*handler)(engine::Event&));

  Nail& page_;
  engine::ImagePtr imgTissue_;
  std::array<int, kFingers> countclear_{};
  engine::ListenerId nailTouches_ = 0, remover_ = 0;
};

}  // namespace game::nail
