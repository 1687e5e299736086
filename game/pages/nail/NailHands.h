#pragma once
#include <array>

#include "engine/display/Container.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/CharacterLook.h"
#include "game/core/MyMovie.h"
#include "game/pages/nail/NailLayout.h"

namespace game::nail {

// The 32 clips of the two hands: ten nails, ten stickers, two bracelets and
// ten rings, never played; each shows the frame of its look value. A nail's
// frame is its value (0..62). A decoration with value 0 is hidden at frame 0,
// and value v shows frame v - 1. The clips are the page's only copy of the
// hand state: the look is written back from them.
class NailHands {
 public:
  static constexpr double kFps = 25;

  // The ten nails in finger order, added on top of `page`.
  void addNails(engine::Container& page, const engine::TextureAtlas* nails, const CharacterLook& look);
  // The ten stickers, the two bracelets and the ten rings, added on top of `page`.
  void addDecorations(engine::Container& page, const engine::TextureAtlas* decorations, const CharacterLook& look);
  bool made() const { return nails_[0] != nullptr; }
  void forget();

  // Nails, stickers and rings by finger index 0..9; bracelets 0 (screen-left) and 1.
  MyMovie& nail(int finger) const { return *nails_[finger]; }
  MyMovie& sticker(int finger) const { return *stickers_[finger]; }
  MyMovie& ring(int finger) const { return *rings_[finger]; }
  MyMovie& bracelet(int side) const { return *bracelets_[side]; }
  const MyMoviePtr& ringPtr(int finger) const { return rings_[finger]; }
  const MyMoviePtr& braceletPtr(int side) const { return bracelets_[side]; }

  // The hand fields of `look` from the clips.
  void writeTo(CharacterLook& look) const;

  // The decoration rule both ways.
  static void showDecoration(MyMovie& clip, int value);
  static int decorationValue(const MyMovie& clip);
  // Shows item `frame` (visible).
  static void wear(MyMovie& clip, int frame);

 private:
  std::array<MyMoviePtr, kFingers> nails_, stickers_, rings_;
  std::array<MyMoviePtr, 2> bracelets_;
};

}  // namespace game::nail
