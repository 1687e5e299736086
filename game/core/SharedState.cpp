/*
 * Holds the game's one shared state and reaches look fields by composed names. Both accessors
 * split the name into a character and a suffix, then pass the suffix on to the look record's own
 * functions.
 */
#include "game/core/SharedState.h"

namespace game {

GuideProgress freshGuideProgress() {
  // The order and flag counts also define the stored form, since MyShare checks a stored guide
  // against this value.
  return {GuideEntry{"0-wash", {false}},
          GuideEntry{"1-cut", {false}},
          GuideEntry{"2-extend", {false}},
          GuideEntry{"3-color", {false}},
          GuideEntry{"4-makeup", std::vector<bool>(6, false)},
          GuideEntry{"5-nail", std::vector<bool>(6, false)}};
}

namespace {
// Splits "c2hair2" into character 2 and suffix "hair2".
bool splitComposedName(const std::string& name, int& character, std::string& suffix) {
  // At least three characters are needed, so "c1" with no suffix is refused, and "c3hair" fails on
  // its digit.
  if (name.size() < 3 || name[0] != 'c' || (name[1] != '1' && name[1] != '2')) return false;
  character = name[1] - '0';
  suffix = name.substr(2);
  return true;
}
}  // namespace

std::optional<LookValue> SharedState::lookField(const std::string& composedName) const {
  int character = 0;
  std::string suffix;
  if (!splitComposedName(composedName, character, suffix)) return std::nullopt;
  return game::lookField(looks[character - 1], suffix);
}

bool SharedState::setLookField(const std::string& composedName, const LookValue& value) {
  int character = 0;
  std::string suffix;
  if (!splitComposedName(composedName, character, suffix)) return false;
  return game::setLookField(looks[character - 1], suffix, value);
}

std::string SharedState::deviceMark(double ratioY2) { return ratioY2 > 50 ? "5" : ""; }

SharedState& state() {
  static SharedState shared;
  return shared;
}

}  // namespace game
