// Cut levels recognised as one of the 24 named styles, and the style book's
// recipes leading to them.
#include <gtest/gtest.h>

#include <map>

#include "game/pages/hair/StyleRecognition.h"

using namespace game::hair;

namespace {

CutLevels levelsOf(const std::string& digits) {
  CutLevels levels{};
  for (size_t i = 0; i < levels.size(); ++i) levels[i] = digits[i] - '0';
  return levels;
}

}  // namespace

TEST(StyleRecognition, EveryCodeFromItsDigits) {
  struct Case {
    const char* digits;
    const char* code;
  };
  const Case cases[] = {
      {"422121", "01"}, {"436464", "02"}, {"245353", "03"}, {"243434", "04"}, {"456666", "05"},
      {"353333", "06"}, {"451365", "07"}, {"352424", "08"}, {"155353", "09"}, {"342222", "10"},
      {"351414", "11"}, {"346363", "12"}, {"341414", "13"}, {"346464", "14"}, {"152323", "15"},
      {"252246", "16"}, {"151313", "17"}, {"341353", "18"}, {"443232", "19"}, {"333131", "20"},
      {"336511", "21"}, {"346611", "22"}, {"251253", "23"}, {"255555", "24"},
  };
  for (const Case& c : cases) EXPECT_EQ(checkHair(levelsOf(c.digits)), c.code) << c.digits;
}

TEST(StyleRecognition, OtherLevelsAreAFreeCut) {
  for (const char* digits : {"111111", "422122", "555666", "000000"}) {
    EXPECT_EQ(checkHair(levelsOf(digits)), "00") << digits;
  }
  EXPECT_EQ(checkHair({4, 2, 2, 1, 2, 11}), "00");  // a level of two digits matches nothing
}

TEST(StyleRecognition, EachBookRecipeGivesItsStyleSaveTheFourSwapped) {
  // The cards of 15 and 22, and of 18 and 19, lead to each other's codes.
  const std::map<int, std::string> swapped = {{15, "22"}, {22, "15"}, {18, "19"}, {19, "18"}};
  for (int page = 1; page <= kBookPages; ++page) {
    for (const BookSlot slot : {BookSlot::Upper, BookSlot::Lower}) {
      const int style = bookStyle(page, slot);
      const auto swap = swapped.find(style);
      const std::string expected = swap != swapped.end() ? swap->second : (style < 10 ? "0" : "") + std::to_string(style);
      EXPECT_EQ(checkHair(recipeLevels(bookRecipe(page, slot))), expected) << "style " << style;
    }
  }
}

TEST(StyleRecognition, BookPagesHoldTwoStylesInOrder) {
  EXPECT_EQ(bookStyle(1, BookSlot::Upper), 1);
  EXPECT_EQ(bookStyle(4, BookSlot::Upper), 7);
  EXPECT_EQ(bookStyle(12, BookSlot::Lower), 24);
  // Page 4's upper recipe in cut-field order: the levels of style 07.
  EXPECT_EQ(recipeLevels(bookRecipe(4, BookSlot::Upper)), (CutLevels{4, 5, 1, 3, 6, 5}));
}
