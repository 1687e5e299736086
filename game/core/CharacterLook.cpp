/*
 * Gives each look field a getter and a setter under its text suffix, so that code holding only a
 * composed name can read or write the struct. The lookups find the suffix in one shared table and
 * pass the value through as a variant. Setters check the variant's type and, for lists, the length
 * before writing, so a refused value leaves the look as it was. The numbers themselves are not
 * range-checked here.
 */
#include "game/core/CharacterLook.h"

#include <algorithm>
#include <functional>
#include <map>

namespace game {

const std::array<const char*, 16> kLookFieldSuffixes = {
    "eyel", "eyer", "eshadowl", "eshadowr", "cheekl", "cheekr", "lashl", "lashr", "mouth",
    "hair", "hair2", "nail", "ring", "sticker", "bracelet", "Late"};

// Any number other than 2 gets the first character's look. Fields not set here keep the struct's
// own initialisers.
CharacterLook CharacterLook::defaults(int character) {
  CharacterLook look;
  const bool tivana = character != 2;
  look.hair = tivana ? std::array<std::string, 2>{"01", "04"} : std::array<std::string, 2>{"13", "06"};
  look.nail.fill(tivana ? 54 : 57);
  // Repeats the style in hair[0], so the two must be changed together: "13" in both for character
  // 2.
  look.late = tivana ? "01" : "13";
  return look;
}

namespace {

template <size_t N>
std::vector<int> toVector(const std::array<int, N>& values) {
  return std::vector<int>(values.begin(), values.end());
}

template <size_t N>
bool fromVector(std::array<int, N>& out, const LookValue& value) {
  const auto* list = std::get_if<std::vector<int>>(&value);
  // The length must match exactly: nine values for the ten nails are refused before anything is
  // copied.
  if (!list || list->size() != N) return false;
  std::copy(list->begin(), list->end(), out.begin());
  return true;
}

bool fromInt(int& out, const LookValue& value) {
  // There is no conversion: a string or a one-element list gives null here and is refused.
  const auto* number = std::get_if<int>(&value);
  if (!number) return false;
  out = *number;
  return true;
}

// Reading and writing of one field, by suffix.
struct FieldAccess {
  std::function<LookValue(const CharacterLook&)> get;
  std::function<bool(CharacterLook&, const LookValue&)> set;
};

// The member pointer is captured by value and applied to whichever look is passed in, so one table
// serves every CharacterLook.
FieldAccess integer(int CharacterLook::*member) {
  return {[member](const CharacterLook& l) { return LookValue(l.*member); },
          [member](CharacterLook& l, const LookValue& v) { return fromInt(l.*member, v); }};
}

template <size_t N>
FieldAccess integers(std::array<int, N> CharacterLook::*member) {
  return {[member](const CharacterLook& l) { return LookValue(toVector(l.*member)); },
          [member](CharacterLook& l, const LookValue& v) { return fromVector(l.*member, v); }};
}

const std::map<std::string, FieldAccess>& fields() {
  // Built on the first call, so a lookup made during another file's static initialisation still
  // finds it complete. A suffix listed in kLookFieldSuffixes but missing here would read as
  // nothing and refuse every write.
  static const std::map<std::string, FieldAccess> table = {
      {"eyel", integer(&CharacterLook::eyel)},
      {"eyer", integer(&CharacterLook::eyer)},
      {"eshadowl", integer(&CharacterLook::eshadowl)},
      {"eshadowr", integer(&CharacterLook::eshadowr)},
      {"cheekl", integer(&CharacterLook::cheekl)},
      {"cheekr", integer(&CharacterLook::cheekr)},
      {"lashl", integer(&CharacterLook::lashl)},
      {"lashr", integer(&CharacterLook::lashr)},
      {"mouth", integer(&CharacterLook::mouth)},
      {"hair",
       {[](const CharacterLook& l) { return LookValue(std::vector<std::string>(l.hair.begin(), l.hair.end())); },
        [](CharacterLook& l, const LookValue& v) {
          const auto* list = std::get_if<std::vector<std::string>>(&v);
          // Only the count is checked; the style and colour texts are taken as they come.
          if (!list || list->size() != 2) return false;
          l.hair = {(*list)[0], (*list)[1]};
          return true;
        }}},
      {"hair2", integers(&CharacterLook::hair2)},
      {"nail", integers(&CharacterLook::nail)},
      {"ring", integers(&CharacterLook::ring)},
      {"sticker", integers(&CharacterLook::sticker)},
      {"bracelet", integers(&CharacterLook::bracelet)},
      {"Late",
       {[](const CharacterLook& l) { return LookValue(l.late); },
        [](CharacterLook& l, const LookValue& v) {
          const auto* text = std::get_if<std::string>(&v);
          if (!text) return false;
          l.late = *text;
          return true;
        }}},
  };
  return table;
}

}  // namespace

std::optional<LookValue> lookField(const CharacterLook& look, const std::string& suffix) {
  auto found = fields().find(suffix);
  if (found == fields().end()) return std::nullopt;
  return found->second.get(look);
}

bool setLookField(CharacterLook& look, const std::string& suffix, const LookValue& value) {
  auto found = fields().find(suffix);
  // The end check must stay first, since it keeps an unknown suffix from being dereferenced.
  return found != fields().end() && found->second.set(look, value);
}

}  // namespace game
