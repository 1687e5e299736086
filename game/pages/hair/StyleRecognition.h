#pragma once
#include <array>
#include <string>

namespace game::hair {

// The six cut levels in the order of the look record's cut field: top cut,
// top slide, right cut, right slide, left cut, left slide.
using CutLevels = std::array<int, 6>;

inline constexpr int kNamedStyles = 24;
inline constexpr int kBookPages = 12;
inline constexpr const char* kFreeCut = "00";

// The named style whose levels these are ("01".."24"), or "00" (a free cut).
std::string checkHair(const CutLevels& levels);

// One style's recipe in the style book: how many actions of each kind it
// needs from full length, in the book's order (right cut, right slide, left
// cut, left slide, top cut, top slide).
using Recipe = std::array<int, 6>;

// Upper or lower style of a book page 1..12.
enum class BookSlot { Upper, Lower };
// The style number shown there: 2p - 1 above, 2p below.
int bookStyle(int page, BookSlot slot);
// The recipe printed for the style shown there.
const Recipe& bookRecipe(int page, BookSlot slot);
// The levels a recipe leads to from full length (each count + 1), in cut-field order.
CutLevels recipeLevels(const Recipe& recipe);

}  // namespace game::hair
