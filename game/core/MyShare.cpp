/*
 * Moves the game's state between memory and three stored records: settings and looks, guide
 * progress, and the placement counter. checks reads them, giving each missing or bad setting or
 * look field its own fallback rather than rejecting the whole record, and then saves, so the
 * repaired values go back to storage. saveGame rebuilds the records from the shared state and
 * flushes them. A failed flush sets saveFailed, which makes checks keep the open records while the
 * data folder stays the same, and lets saveAgainIfFailed try again later.
 */
#include "game/core/MyShare.h"

#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/SharedState.h"

namespace game {

std::unique_ptr<engine::StoredRecord> MyShare::so, MyShare::soGuide, MyShare::soPlayHaven;
std::string MyShare::openedFolder;
bool MyShare::saveFailed = false;

namespace {

using json = nlohmann::json;

const char* const kUserKey = "user";
const char* const kObjectKey = "ob";

struct Range {
  int low, high;
};

// The range is checked on the number as read, before any conversion: a huge
// stored number (1e300, 2^63) has no whole-number value to convert to.
std::optional<int> integerIn(const json& value, Range range) {
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Both ends are allowed. The test is negated so that NaN, for which each comparison is false, is
  // turned away too. With {1, 4}, a stored 3.0 gives 3, while 2.5 passes here and fails the floor
  // test below.
  if (!(number >= range.low && number <= range.high)) return std::nullopt;
  if (number != std::floor(number)) return std::nullopt;
  return static_cast<int>(number);
}

// A list of whole numbers, element i within ranges[i].
std::optional<LookValue> integersIn(const json& value, const std::vector<Range>& ranges) {
  // The length must match exactly, and one bad element rejects the list: nine good nail numbers
  // and a 63 give nothing, so all ten fall back.
  if (!value.is_array() || value.size() != ranges.size()) return std::nullopt;
  std::vector<int> numbers;
  for (size_t i = 0; i < ranges.size(); ++i) {
    const auto number = integerIn(value[i], ranges[i]);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// A two-digit code "01" .. "24" within `range`.
bool isCode(const json& value, Range range) {
  if (!value.is_string()) return false;
  const std::string text = value.get<std::string>();
  // isdigit is undefined for a negative char, hence the casts. The check also keeps stoi from
  // throwing: after it the text is two digits, so the number is 0..99.
  if (text.size() != 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
      !std::isdigit(static_cast<unsigned char>(text[1]))) {
    return false;
  }
  const int number = std::stoi(text);
  return number >= range.low && number <= range.high;
}

std::optional<LookValue> hairIn(const json& value) {
  if (!value.is_array() || value.size() != 2 || !isCode(value[0], {0, 24}) || !isCode(value[1], {1, 7})) {
    return std::nullopt;
  }
  return std::vector<std::string>{value[0].get<std::string>(), value[1].get<std::string>()};
}

// The checked value of one stored look field, by suffix, or nothing when it is not a good one.
std::optional<LookValue> lookFieldIn(const std::string& suffix, const json& value) {
  if (suffix == "hair") return hairIn(value);
  if (suffix == "hair2") return integersIn(value, {{1, 5}, {1, 5}, {1, 6}, {1, 6}, {1, 6}, {1, 6}});
  if (suffix == "nail") return integersIn(value, std::vector<Range>(10, {0, 62}));
  if (suffix == "ring") return integersIn(value, std::vector<Range>(10, {0, 11}));
  if (suffix == "sticker") return integersIn(value, std::vector<Range>(10, {0, 10}));
  if (suffix == "bracelet") return integersIn(value, std::vector<Range>(2, {0, 11}));
  if (suffix == "Late") {
    if (!isCode(value, {1, 24})) return std::nullopt;
    return value.get<std::string>();
  }
  // The remaining suffixes are the single numbers. The two lash levels stop at 4 and the rest
  // share 1..11, so a new field with another range needs its own case.
  const Range range = suffix == "lashl" || suffix == "lashr" ? Range{1, 4} : Range{1, 11};
  const auto number = integerIn(value, range);
  if (!number) return std::nullopt;
  return *number;
}

json toJson(const LookValue& value) {
  return std::visit([](const auto& v) { return json(v); }, value);
}

// A stored value as a log line shows it: cut short, as a damaged file can hold megabytes in one value.
std::string shown(const json& value) {
  constexpr size_t kLongest = 60;
  std::string text = value.dump();
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

void logBadValue(const std::string& key, const json& value, const std::string& fallback) {
  engine::logLine("stored game: \"" + key + "\" is " + shown(value) + ", not a good value; using " + fallback);
}

void logMissing(const std::string& key, const std::string& fallback) {
  engine::logLine("stored game: \"" + key + "\" is missing; using " + fallback);
}

// The suffixes of the stored look fields, in record order (all but "Late").
std::vector<std::string> storedSuffixes() {
  std::vector<std::string> suffixes(kLookFieldSuffixes.begin(), kLookFieldSuffixes.end());
  // Late stands last in kLookFieldSuffixes, so dropping the final entry leaves 15 suffixes; a
  // field appended after it there would be dropped in its place.
  suffixes.pop_back();
  return suffixes;
}

// Each field stands alone: a bad one takes this character's default and the others keep their
// stored values. The suffix must be one lookField knows, as its result is dereferenced directly.
void readLookField(const json& record, int character, const std::string& suffix) {
  const std::string key = "c" + std::to_string(character) + suffix;
  const LookValue fallback = *lookField(CharacterLook::defaults(character), suffix);
  const auto stored = record.find(key);
  std::optional<LookValue> value;
  if (stored == record.end()) {
    logMissing(key, toJson(fallback).dump());
  } else {
    value = lookFieldIn(suffix, *stored);
    if (!value) logBadValue(key, *stored, toJson(fallback).dump());
  }
  state().setLookField(key, value.value_or(fallback));
}

// c1Late / c2Late: the stored one, or (missing, empty or bad) the hair style,
// with "00" (the own cut) giving the character's first named style.
void readLate(json& record, int character) {
  const std::string key = "c" + std::to_string(character) + "Late";
  CharacterLook& look = state().look(character);
  const auto stored = record.find(key);
  if (stored != record.end() && lookFieldIn("Late", *stored)) {
    look.late = stored->get<std::string>();
    return;
  }
  // With hair style 07 and no good stored Late, Late becomes 07; with style 00 it becomes this
  // character's default Late.
  const std::string filled = look.hair[0] == "00" ? CharacterLook::defaults(character).late : look.hair[0];
  if (stored != record.end() && *stored != json("")) logBadValue(key, *stored, "\"" + filled + "\"");
  look.late = filled;
  record[key] = filled;
}

// One setting of the record: the stored value when `good` accepts it, else
// the fallback with one log line.
template <typename Value, typename Accept>
Value settingIn(const json& record, const std::string& key, Accept good, const Value& fallback) {
  const auto stored = record.find(key);
  // The predicate has to settle the type as well as the range, because get throws on a value of
  // the wrong kind.
  if (stored != record.end() && good(*stored)) return stored->get<Value>();
  if (stored == record.end()) {
    logMissing(key, json(fallback).dump());
  } else {
    logBadValue(key, *stored, json(fallback).dump());
  }
  return fallback;
}

void readSettings(const json& record) {
  SharedState& shared = state();
  const SharedState defaults;
  shared.mvolume = settingIn(
      record, "mvolume", [](const json& v) { return v.is_number() && v >= 0.0 && v <= 1.0; }, defaults.mvolume);
  shared.mainlng = settingIn(
      record, "mainlng", [](const json& v) { return v == json("en") || v == json("th"); }, defaults.mainlng);
}

json userRecord() {
  const SharedState& shared = state();
  json record = json::object();
  record["mvolume"] = shared.mvolume;
  record["mainlng"] = shared.mainlng;
  for (int character : {1, 2}) {
    for (const auto& suffix : storedSuffixes()) {
      const std::string key = "c" + std::to_string(character) + suffix;
      record[key] = toJson(*shared.lookField(key));
    }
  }
  record["c1Late"] = shared.looks[0].late;
  record["c2Late"] = shared.looks[1].late;
  return record;
}

// A guide entry with one flag stores it as gValue; one with three uses gValue0, gValue1 and
// gValue2. Reading and writing share this rule, so after a change here progress stored under the
// old keys would fail guideIn.
std::string flagKey(const GuideEntry& entry, size_t flag) {
  return entry.flags.size() == 1 ? "gValue" : "gValue" + std::to_string(flag);
}

json guideRecord(const GuideProgress& guide) {
  json entries = json::array();
  for (const auto& entry : guide) {
    json object = {{"gName", entry.gName}};
    for (size_t flag = 0; flag < entry.flags.size(); ++flag) object[flagKey(entry, flag)] = bool(entry.flags[flag]);
    entries.push_back(object);
  }
  return entries;
}

// The stored guide progress when it is six well-formed entries, else nothing.
std::optional<GuideProgress> guideIn(const json& stored) {
  // The flags go into a fresh copy, so a bad entry halfway leaves the state untouched. Entries are
  // matched by position, not by gName, so reordering the fresh list would give stored flags to
  // other guides.
  GuideProgress guide = freshGuideProgress();
  if (!stored.is_array() || stored.size() != guide.size()) return std::nullopt;
  for (size_t i = 0; i < guide.size(); ++i) {
    if (!stored[i].is_object()) return std::nullopt;
    for (size_t flag = 0; flag < guide[i].flags.size(); ++flag) {
      const auto value = stored[i].find(flagKey(guide[i], flag));
      if (value == stored[i].end() || !value->is_boolean()) return std::nullopt;
      guide[i].flags[flag] = value->get<bool>();
    }
  }
  return guide;
}

void readGuide(json& data) {
  const auto stored = data.find(kObjectKey);
  if (stored == data.end()) return;
  if (auto guide = guideIn(*stored)) {
    state().allGuide = *guide;
  } else {
    engine::logLine("stored game: the guide progress is not six well-formed entries; starting it afresh");
    state().allGuide = freshGuideProgress();
  }
}

void readPlacementCounter(json& data) {
  const auto stored = data.find(kObjectKey);
  if (stored == data.end()) return;
  if (const auto counter = integerIn(*stored, {0, 4})) {
    state().numPlayHaven = *counter;
  } else {
    state().numPlayHaven = SharedState{}.numPlayHaven;
    engine::logLine("stored game: the placement counter is " + shown(*stored) + ", not 0..4; using 4");
  }
}

}  // namespace

// Replaces all three records, so a reference into the data of an earlier one is dead afterwards.
// The folder is noted to let checks and saveGame see when it has changed and open again.
void MyShare::open() {
  openedFolder = engine::StoredRecord::dataFolder();
  saveFailed = false;
  so = std::make_unique<engine::StoredRecord>("salon", engine::RecordLocation::Root);
  soGuide = std::make_unique<engine::StoredRecord>("salon/guide");
  soPlayHaven = std::make_unique<engine::StoredRecord>("salon/playhavenNum");
}

void MyShare::checks() {
  // After a failed save to the same folder the open records hold newer data than the disk, so
  // opening them again would bring back the older game. Otherwise they are read anew.
  if (!saveFailed || openedFolder != engine::StoredRecord::dataFolder()) open();
  const auto user = so->data().find(kUserKey);
  if (user != so->data().end() && user->is_object()) {
    getGame();
  } else if (user != so->data().end()) {
    engine::logLine("stored game: \"user\" is not a record; keeping the look in memory");
  }
  readGuide(soGuide->data());
  readPlacementCounter(soPlayHaven->data());
  saveGame();
}

void MyShare::getGame() {
  json& record = so->data()[kUserKey];
  readSettings(record);
  for (int character : {1, 2}) {
    for (const auto& suffix : storedSuffixes()) readLookField(record, character, suffix);
  }
  // These follow the loop because their fallback reads the hair style it has just set.
  readLate(record, 1);
  readLate(record, 2);
}

void MyShare::saveGame() {
  if (!so || openedFolder != engine::StoredRecord::dataFolder()) open();
  // The whole user object is replaced, so a key that userRecord does not write disappears from the
  // record.
  so->data()[kUserKey] = userRecord();
  soGuide->data()[kObjectKey] = guideRecord(state().allGuide);
  soPlayHaven->data()[kObjectKey] = state().numPlayHaven;
  bool saved = true;
  // flush stands left of && so that it runs for each record, even after an earlier one has failed.
  for (const auto* record : {&so, &soGuide, &soPlayHaven}) saved = (*record)->flush() && saved;
  if (!saved) engine::logLine("stored game: not saved; play goes on with the game in memory and saves it again later");
  saveFailed = !saved;
}

// Does nothing after a good save, so it can be called often at little cost.
void MyShare::saveAgainIfFailed() {
  if (saveFailed) saveGame();
}

}  // namespace game
