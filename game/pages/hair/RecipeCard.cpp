/*
 * Shows a recipe as six numbers over a card picture; the card is made once and kept, while the
 * numbers are rebuilt on every show().
 */
#include "game/pages/hair/RecipeCard.h"

#include "game/core/Face.h"
#include "game/pages/hair/BookNumber.h"
#include "game/pages/look/LookFrames.h"
#include "game/pages/look/PageParts.h"

namespace game::hair {
namespace {

// Where each number stands, and which count of the recipe (book order rc,
// rs, lc, ls, tc, ts) it shows.
struct CardNumber {
  engine::Point point;
  int count;
};
// The recipe lists right, left, top, while the card puts top first, so "gu01" reads recipe[4], the
// top cut count.
constexpr std::array<CardNumber, 6> kNumbers = {{
    {{27.85, 67.15}, 4},
    {{86.6, 67.15}, 5},
    {{27.85, 179.95}, 0},
    {{86.6, 179.95}, 1},
    {{27.85, 292.75}, 2},
    {{86.6, 292.75}, 3},
}};

}  // namespace

void RecipeCard::show(const Recipe& recipe, const engine::TextureAtlas* bookAtlas, engine::Container& page) {
  if (!card_) {
    card_ = namedImage(look::lookFrame(bookAtlas, "guideFashion"), "imgGuideFashion", {8, 8});
    card_->setTouchable(false);
    page.addChild(card_);
  }
  // The old numbers go before the array is refilled, or they would stay on the page with nothing
  // left here to remove them.
  removeNumbers();
  for (size_t i = 0; i < kNumbers.size(); ++i) {
    numbers_[i] = createNumber(bookAtlas, "gu0" + std::to_string(i + 1), kNumbers[i].point,
                               recipe[kNumbers[i].count], page);
  }
}

void RecipeCard::removeNumbers() {
  for (MyMoviePtr& number : numbers_) Face::removeAndDispose(number);
}

void RecipeCard::remove() {
  removeNumbers();
  Face::removeAndDispose(card_);
}

}  // namespace game::hair
