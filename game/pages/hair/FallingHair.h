#pragma once
#include <vector>

#include "engine/display/Container.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/MyMovie.h"

namespace game::hair {

// The cut hair that falls after a cut or a slide: clips of the cut tool
// atlas's "hairDown" frames, one at each point, each scaled 0.5..1.0 and
// turned 0 or 30 degrees at random, added on top of the page and freed on
// the frame they show frame 8.
class FallingHair {
 public:
  static constexpr int kLastFrame = 8;

  FallingHair() = default;
  FallingHair(const FallingHair&) = delete;
  FallingHair& operator=(const FallingHair&) = delete;
  ~FallingHair() { removeAll(); }

  void drop(const std::vector<engine::Point>& points, const engine::TextureAtlas* toolAtlas, engine::Container& page);
  // Every piece still falling goes (removeAllDown).
  void removeAll();
  const std::vector<MyMoviePtr>& pieces() const { return pieces_; }
  // The running number of the last piece made ("mcCut" + n).

 private:
  void watch(MyMovie* piece);
  std::vector<MyMoviePtr> pieces_;
  int maxDown_ = 0;
};

}  // namespace game::hair
