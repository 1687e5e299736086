#include "game/pages/hair/StyleRecognition.h"

#include <algorithm>

#include "game/pages/look/LookNames.h"

namespace game::hair {
namespace {

// The levels of styles "01".."24", written as six digits in cut-field order.
constexpr std::array<const char*, kNamedStyles> kStyleDigits = {
    "422121", "436464", "245353", "243434", "456666", "353333", "451365", "352424",
    "155353", "342222", "351414", "346363", "341414", "346464", "152323", "252246",
    "151313", "341353", "443232", "333131", "336511", "346611", "251253", "255555",
};

// The book's recipes, one row per page: the upper style, then the lower one.
// Four cards do not make the style pictured beside them: the cards of styles
// 15 and 22 lead to each other's levels, as do those of 18 and 19 (following
// the card of style 15 gives style 22). They are kept as printed.
constexpr std::array<std::array<Recipe, 2>, kBookPages> kFashionNum = {{
    {{{1, 0, 1, 0, 3, 1}, {5, 3, 5, 3, 3, 2}}},
    {{{4, 2, 4, 2, 1, 3}, {2, 3, 2, 3, 1, 3}}},
    {{{5, 5, 5, 5, 3, 4}, {2, 2, 2, 2, 2, 4}}},
    {{{0, 2, 5, 4, 3, 4}, {1, 3, 1, 3, 2, 4}}},
    {{{4, 2, 4, 2, 0, 4}, {1, 1, 1, 1, 2, 3}}},
    {{{0, 3, 0, 3, 2, 4}, {5, 2, 5, 2, 2, 3}}},
    {{{0, 3, 0, 3, 2, 3}, {5, 3, 5, 3, 2, 3}}},
    {{{5, 5, 0, 0, 2, 3}, {1, 1, 3, 5, 1, 4}}},
    {{{0, 2, 0, 2, 0, 4}, {2, 1, 2, 1, 3, 3}}},
    {{{0, 2, 4, 2, 2, 3}, {2, 0, 2, 0, 2, 2}}},
    {{{5, 4, 0, 0, 2, 2}, {1, 2, 1, 2, 0, 4}}},
    {{{0, 1, 4, 2, 1, 4}, {4, 4, 4, 4, 1, 4}}},
}};

std::string digitsOf(const CutLevels& levels) {
  std::string digits;
  for (const int level : levels) {
    if (level < 0 || level > 9) return "";  // never a style's digit
    digits += static_cast<char>('0' + level);
  }
  return digits;
}

int clampPage(int page) { return std::clamp(page, 1, kBookPages); }

}  // namespace

std::string checkHair(const CutLevels& levels) {
  const std::string digits = digitsOf(levels);
  const auto found = std::find(kStyleDigits.begin(), kStyleDigits.end(), digits);
  if (found == kStyleDigits.end()) return kFreeCut;
  return look::twoDigits(static_cast<int>(found - kStyleDigits.begin()) + 1);
}

int bookStyle(int page, BookSlot slot) { return 2 * clampPage(page) - (slot == BookSlot::Upper ? 1 : 0); }

const Recipe& bookRecipe(int page, BookSlot slot) {
  return kFashionNum[clampPage(page) - 1][slot == BookSlot::Upper ? 0 : 1];
}

CutLevels recipeLevels(const Recipe& recipe) {
  // Book order rc, rs, lc, ls, tc, ts; cut-field order tc, ts, rc, rs, lc, ls.
  return {recipe[4] + 1, recipe[5] + 1, recipe[0] + 1, recipe[1] + 1, recipe[2] + 1, recipe[3] + 1};
}

}  // namespace game::hair
