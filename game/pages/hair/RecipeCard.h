#pragma once
#include <array>

#include "engine/display/Image.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/MyMovie.h"
#include "game/pages/hair/StyleRecognition.h"

namespace game::hair {

// The card at the page's top left that tells how many cuts and slides each
// zone of the chosen style needs: the book atlas's "guideFashion" at (8, 8)
// with six numbers "gu01".."gu06" on the page (top cut, top slide, right
// cut, right slide, left cut, left slide).
class RecipeCard {
 public:
  // Puts the card on `page` (when it is not there yet) and the recipe's numbers, replacing old ones.
  void show(const Recipe& recipe, const engine::TextureAtlas* bookAtlas, engine::Container& page);
  // Takes the numbers and the card off the page; nothing happens for what is not there.
  void remove();
  bool shown() const { return card_ != nullptr; }
  const std::array<MyMoviePtr, 6>& numbers() const { return numbers_; }

 private:
  void removeNumbers();
  engine::ImagePtr card_;
  std::array<MyMoviePtr, 6> numbers_;
};

}  // namespace game::hair
