/*
 * Makes a recipe's count as a still picture: a clip over the book atlas's "number" frames, added
 * to the parent and also returned.
 */
#include "game/pages/hair/BookNumber.h"

#include "game/layout/StyleBookPlaces.h"
#include "game/pages/look/LookFrames.h"

namespace game::hair {
namespace {

constexpr double kNumberFps = 30;

}  // namespace

MyMoviePtr createNumber(const engine::TextureAtlas* bookAtlas, const std::string& name, engine::Point point,
                        int count, engine::Container& parent) {
  auto number = look::placed(std::make_shared<MyMovie>(look::lookClipFrames(bookAtlas, "number"), kNumberFps, false),
                             name, {point.x + layout::kNumberNudge.x, point.y + layout::kNumberNudge.y}, 1);
  // The count is the frame index itself: count 3 shows frame 3.
  number->setCurrentFrame(count);
  number->setTouchable(false);
  parent.addChild(number);
  return number;
}

}  // namespace game::hair
