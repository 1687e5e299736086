/*
 * Spawns clips that remove themselves: pieces_ and the page both hold a clip while it plays, and
 * its own frame event checks whether it is done. The listeners capture this, so removeAll() has to
 * run before the object goes, as the destructor sees to.
 */
#include "game/pages/hair/FallingHair.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Random.h"
#include "game/pages/look/LookFrames.h"

namespace game::hair {
namespace {

constexpr double kFps = 25;
constexpr double kTurn = -0.5238095238095238;  // 30 degrees by the game's degree constant

}  // namespace

void FallingHair::drop(const std::vector<engine::Point>& points, const engine::TextureAtlas* toolAtlas,
                       engine::Container& page) {
  const std::vector<engine::TexturePtr> frames = look::lookClipFrames(toolAtlas, "hairDown");
  for (const engine::Point& at : points) {
    auto piece = std::make_shared<MyMovie>(frames, kFps, false);
    piece->setName("mcCut" + std::to_string(++maxDown_));
    // A random 0.5 gives floor(3) + 5 = 8, so a scale of 0.8.
    piece->setScale((std::floor(engine::nextRandom() * 6) + 5) / 10);
    piece->setRotation(engine::nextRandom() < 0.5 ? 0 : kTurn);
    piece->setPosition(at.x, at.y);
    piece->setTouchable(false);
    // Raw, because a shared pointer held by the clip's own listener would form an ownership cycle.
    MyMovie* raw = piece.get();
    piece->addEventListener(engine::events::kEnterFrame, [this, raw](engine::Event&) { watch(raw); });
    page.addChild(piece);
    piece->playMC();
    pieces_.push_back(piece);
  }
}

void FallingHair::watch(MyMovie* piece) {
  // A clip of eight frames or fewer counts as done at its first frame event.
  if (piece->currentFrame() < kLastFrame && piece->numFrames() > kLastFrame) return;
  const auto found = std::find_if(pieces_.begin(), pieces_.end(), [piece](const MyMoviePtr& p) { return p.get() == piece; });
  if (found == pieces_.end()) return;
  const MyMoviePtr keep = *found;  // the piece lives until its listener has returned
  pieces_.erase(found);
  keep->stopMC();
  keep->removeFromParent(true);
}

void FallingHair::removeAll() {
  for (const MyMoviePtr& piece : pieces_) {
    piece->stopMC();
    piece->removeFromParent(true);
  }
  pieces_.clear();
}

}  // namespace game::hair
