#pragma once
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

// One character's whole look, as the stations leave it and every page draws it.
// Finger order of nail, ring and sticker: 0-4 the hand drawn on the screen's
// left, little finger to thumb; 5-9 the other hand, thumb to little finger.
struct CharacterLook {
  int eyel = 1, eyer = 1;          // 1 own eyes, 2..11 a lens colour
  int eshadowl = 1, eshadowr = 1;  // 1 none, 2..11 a shadow
  int cheekl = 1, cheekr = 1;      // 1 none, 2..11 a blush
  int lashl = 1, lashr = 1;        // lash level 1..4
  int mouth = 1;                   // 1 own lips, 2..11 a lipstick
  std::array<std::string, 2> hair;   // [style "00".."24", colour "01".."07"]
  std::array<int, 6> hair2{1, 1, 1, 1, 1, 1};  // top cut, top slide, right cut, right slide, left cut, left slide
  std::array<int, 10> nail{};      // 0..62
  std::array<int, 10> ring{};      // 0 none, v item v - 1 (1..11)
  std::array<int, 10> sticker{};   // 0 none, v item v - 1 (1..10)
  std::array<int, 2> bracelet{};   // 0 none, v item v - 1 (1..11)
  std::string late;                // last named style "01".."24"

  // A fresh install's look of character 1 (Tivana) or 2 (Zuli).
  static CharacterLook defaults(int character);
  bool operator==(const CharacterLook&) const = default;
};

// The field suffixes in the order the stored record holds them, then "Late".
extern const std::array<const char*, 16> kLookFieldSuffixes;

// A look field's value as reached by its composed name ("c" + character + suffix).
using LookValue = std::variant<int, std::string, std::vector<int>, std::vector<std::string>>;

// The field of `look` named by `suffix` ("eyel", "hair2", "Late", ...), or nothing for an unknown suffix.
std::optional<LookValue> lookField(const CharacterLook& look, const std::string& suffix);
// Sets a field by suffix; false (nothing changed) for an unknown suffix or a value of the wrong shape.
bool setLookField(CharacterLook& look, const std::string& suffix, const LookValue& value);

}  // namespace game
