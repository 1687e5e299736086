// The stored game: first run, the last-style fallback, whole guide vectors,
// repeatable saves and damaged or hostile records.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/runtime/StoredRecord.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"
#include "tests/support/game/HubFixture.h"
#include "tests/support/FullDisk.h"

namespace {

using json = nlohmann::json;
using game::state;

// These three helpers make a new record object at each call, so a check reads through a fresh one
// and not through one the test has changed and kept.
engine::StoredRecord salon() { return engine::StoredRecord("salon", engine::RecordLocation::Root); }
engine::StoredRecord guideRecord() { return engine::StoredRecord("salon/guide"); }
engine::StoredRecord counterRecord() { return engine::StoredRecord("salon/playhavenNum"); }

// Replaces the value under one key and writes the record at once, so that a following checks()
// finds it. A failed flush is reported as a fatal failure but leaves only this helper; the calling
// test goes on.
void store(engine::StoredRecord record, const char* key, const json& value) {
  record.data()[key] = value;
  ASSERT_TRUE(record.flush());
}

// Reads in binary mode, so the comparison sees the exact bytes without line-end translation. A
// file that cannot be opened gives an empty string.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class StoredGame : public hubtest::HubTest {};

TEST_F(StoredGame, AFirstRunStoresEveryDefault) {
  // The data holds no stored game yet, so whatever is read below was written by checks() itself,
  // without a call to saveGame().
  game::MyShare::checks();
  const json user = salon().data()["user"];
  EXPECT_EQ(user["mvolume"], 0.25);
  EXPECT_EQ(user["mainlng"], "en");
  EXPECT_EQ(user["c1hair"], json({"01", "04"}));
  EXPECT_EQ(user["c2hair"], json({"13", "06"}));
  EXPECT_EQ(user["c1hair2"], json({1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(user["c1nail"], json(std::vector<int>(10, 54)));
  EXPECT_EQ(user["c2nail"], json(std::vector<int>(10, 57)));
  EXPECT_EQ(user["c2sticker"], json(std::vector<int>(10, 0)));
  EXPECT_EQ(user["c1bracelet"], json({0, 0}));
  EXPECT_EQ(user["c2lashr"], 1);
  EXPECT_EQ(user["c1Late"], "01");
  EXPECT_EQ(user["c2Late"], "13");
  // An exact count of 34 keys: a field added to the stored user or dropped from it fails here,
  // even if no line above names it.
  EXPECT_EQ(user.size(), 2u + 2 * 15 + 2);
  const json guide = guideRecord().data()["ob"];
  ASSERT_EQ(guide.size(), 6u);
  // The first four guide entries carry one flag, gValue; the last two carry six, gValue0 to
  // gValue5.
  EXPECT_EQ(guide[0], json({{"gName", "0-wash"}, {"gValue", false}}));
  EXPECT_EQ(guide[5]["gName"], "5-nail");
  for (int flag = 0; flag < 6; ++flag) EXPECT_EQ(guide[4]["gValue" + std::to_string(flag)], false);
  EXPECT_EQ(counterRecord().data()["ob"], 4);
}

TEST_F(StoredGame, AMissingLastStyleIsFilledFromTheHairStyleAndStoredByTheNextSave) {
  struct Case {
    int character;
    json hair;
    const char* late;
  };
  // The first hair value becomes the last style, except "00", which gives the character's default:
  // {"07", "02"} gives "07", while {"00", "05"} gives "01" for character 1 and {"00", "02"} gives
  // "13" for character 2.
  for (const Case& c : {Case{1, {"00", "05"}, "01"}, Case{1, {"07", "02"}, "07"}, Case{2, {"00", "02"}, "13"},
                        Case{2, {"24", "07"}, "24"}}) {
    const std::string prefix = "c" + std::to_string(c.character);
    // Replaces the whole user object, so the last style is missing again in each round, whatever
    // the round before stored.
    store(salon(), "user", {{prefix + "hair", c.hair}});
    game::MyShare::checks();
    EXPECT_EQ(state().look(c.character).late, c.late) << c.hair;
    // No save is asked for in between: checks() has already written the filled value back.
    EXPECT_EQ(salon().data()["user"][prefix + "Late"], c.late);
  }
}

TEST_F(StoredGame, AStoredGuideVectorIsTakenWhole) {
  json guide = json::array();
  // The odd entries are set, so entries 0 to 3 read false, true, false, true, and a shift by one
  // entry would show.
  for (int i = 0; i < 4; ++i) guide.push_back({{"gName", "x"}, {"gValue", i % 2 == 1}});
  for (int i = 0; i < 2; ++i) {
    json entry = {{"gName", "y"}};
    // Exactly one flag is set in each: flag 2 in entry 4 and flag 3 in entry 5, so mixing up the
    // two entries or the flag order fails.
    for (int flag = 0; flag < 6; ++flag) entry["gValue" + std::to_string(flag)] = flag == 2 + i;
    guide.push_back(entry);
  }
  store(guideRecord(), "ob", guide);
  game::MyShare::checks();
  EXPECT_EQ(state().allGuide[1].flags, std::vector<bool>{true});
  EXPECT_EQ(state().allGuide[2].flags, std::vector<bool>{false});
  EXPECT_EQ(state().allGuide[4].flags, (std::vector<bool>{false, false, true, false, false, false}));
  EXPECT_EQ(state().allGuide[5].flags, (std::vector<bool>{false, false, false, true, false, false}));
  // The record said "y": only the flags are taken from it, and the name stays the game's own.
  EXPECT_EQ(state().allGuide[5].gName, "5-nail");
}

TEST_F(StoredGame, SavingTwiceStoresTheSameBytes) {
  game::MyShare::checks();
  // Moves two values away from their defaults, so that reading them back below cannot succeed on
  // defaults alone.
  state().look(2).ring[3] = 7;
  state().mvolume = 0.1;
  game::MyShare::saveGame();
  const std::string first = bytesOf(salon().filePath()) + bytesOf(guideRecord().filePath());
  game::MyShare::saveGame();
  EXPECT_EQ(bytesOf(salon().filePath()) + bytesOf(guideRecord().filePath()), first);
  // Empties the state in memory, so the values checked next can only come from the stored record.
  game::state() = game::SharedState{};
  game::MyShare::checks();
  EXPECT_EQ(state().look(2).ring[3], 7);
  EXPECT_EQ(state().mvolume, 0.1);
}

// A record with one bad field: that field falls back to its default, a kept one keeps its value.
struct BadField {
  // The name becomes part of the test's name, so it may hold only letters, digits and underscores.
  // The user value is the stored object with the bad field, and fellBack looks at the state after
  // loading.
  const char* name;
  json user;
  std::function<bool()> fellBack;
};
// GoogleTest finds this by its name and prints the case's name where it would otherwise dump the
// bytes of the struct.
void PrintTo(const BadField& value, std::ostream* out) { *out << value.name; }


class BadUserField : public StoredGame, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadUserField, FallsBackAloneWithOneLogLine) {
  json user = GetParam().user;
  // This must stay a field that no case in the table spoils, or the check that a good neighbour is
  // kept would clash with the case.
  user["c1eyer"] = 5;  // a good field beside it
  store(salon(), "user", user);
  game::MyShare::checks();
  EXPECT_TRUE(GetParam().fellBack());
  EXPECT_EQ(state().look(1).eyer, 5);
  // Only the bad field is named; the fields this small record lacks are each logged as missing.
  int lines = 0;
  for (const auto& line : logLines) {
    // Adds 1 for a line about the stored game that is not about a missing field.
    lines += line.find("stored game") != std::string::npos && line.find("is missing") == std::string::npos;
  }
  // One line for the whole field, not one per element: a nail list of ten times 63 is still
  // reported once.
  EXPECT_EQ(lines, 1);
}

// The default looks of characters 1 and 2. Lists fall back to them as a whole, even if just one
// element is bad. At namespace scope they can be used by the lambdas below without a capture.
const game::CharacterLook kTivana = game::CharacterLook::defaults(1);
const game::CharacterLook kZuli = game::CharacterLook::defaults(2);

// Many values sit just past a limit: nail 63 where 62 is the last, top cut 6 where 5 is. Two to
// the 63 comes both as a floating-point and as an unsigned number, since neither fits a signed
// 64-bit integer. In last_style_own_cut the stored "00" falls back to the hair style beside it,
// "05", and not to the default "01". A new case must spoil one field only, as exactly one log line
// is expected.
INSTANTIATE_TEST_SUITE_P(
    Records, BadUserField,
    ::testing::Values(
        BadField{"eye_out_of_range", {{"c1eyel", 12}}, [] { return state().look(1).eyel == 1; }},
        BadField{"lash_out_of_range", {{"c2lashl", 5}}, [] { return state().look(2).lashl == 1; }},
        BadField{"eye_not_whole", {{"c1mouth", 2.5}}, [] { return state().look(1).mouth == 1; }},
        BadField{"eye_as_text", {{"c1cheekl", "3"}}, [] { return state().look(1).cheekl == 1; }},
        BadField{"hair_colour_outside_the_table", {{"c1hair", {"07", "12"}}},
                 [] { return state().look(1).hair == kTivana.hair; }},
        BadField{"hair_style_outside", {{"c2hair", {"25", "02"}}}, [] { return state().look(2).hair == kZuli.hair; }},
        BadField{"hair_not_two_digits", {{"c2hair", {"7", "02"}}}, [] { return state().look(2).hair == kZuli.hair; }},
        BadField{"cut_too_short", {{"c1hair2", {1, 1, 1}}}, [] { return state().look(1).hair2 == kTivana.hair2; }},
        BadField{"top_cut_beyond_five", {{"c1hair2", {6, 1, 1, 1, 1, 1}}},
                 [] { return state().look(1).hair2 == kTivana.hair2; }},
        BadField{"nail_beyond_62", {{"c1nail", std::vector<int>(10, 63)}},
                 [] { return state().look(1).nail == kTivana.nail; }},
        BadField{"negative_ring", {{"c2ring", std::vector<int>(10, -1)}},
                 [] { return state().look(2).ring == kZuli.ring; }},
        BadField{"sticker_beyond_ten", {{"c1sticker", std::vector<int>(10, 11)}},
                 [] { return state().look(1).sticker == kTivana.sticker; }},
        BadField{"bracelet_fraction", {{"c1bracelet", {0, 3.5}}},
                 [] { return state().look(1).bracelet == kTivana.bracelet; }},
        BadField{"nested_arrays", {{"c1nail", {{{{{1}}}}}}}, [] { return state().look(1).nail == kTivana.nail; }},
        BadField{"last_style_own_cut", {{"c1Late", "00"}, {"c1hair", {"05", "02"}}},
                 [] { return state().look(1).late == "05"; }},
        BadField{"volume_too_loud", {{"mvolume", 2}}, [] { return state().mvolume == 0.25; }},
        BadField{"volume_as_text", {{"mvolume", "loud"}}, [] { return state().mvolume == 0.25; }},
        BadField{"unknown_language", {{"mainlng", "fr"}}, [] { return state().mainlng == "en"; }},
        BadField{"a_huge_number", {{"c2eyel", 1e300}}, [] { return state().look(2).eyel == 1; }},
        BadField{"a_huge_negative_number", {{"c1lashr", -1e300}}, [] { return state().look(1).lashr == 1; }},
        BadField{"two_to_the_63", {{"c2mouth", 9223372036854775808.0}}, [] { return state().look(2).mouth == 1; }},
        BadField{"two_to_the_63_whole", {{"c1cheekr", std::uint64_t{1} << 63}},
                 [] { return state().look(1).cheekr == 1; }},
        BadField{"1e19_in_a_list", {{"c2ring", {0, 0, 0, 1e19, 0, 0, 0, 0, 0, 0}}},
                 [] { return state().look(2).ring == kZuli.ring; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoredGame, DamagedRecordsLoadWithoutACrash) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    std::function<bool()> loaded;
  };
  const Case cases[] = {
      {"user record not JSON",
       [] {
         // The loop has just removed the data folder, and opening an output file does not create
         // the folders above it.
         std::filesystem::create_directories(std::filesystem::path(salon().filePath()).parent_path());
         // The text breaks off before its closing braces. The 3 in it must not be picked up: the
         // eye stays at its default of 1.
         std::ofstream(salon().filePath()) << "{\"user\": {\"c1eyel\": 3,";
       },
       [] { return state().look(1).eyel == 1; }},
      {"user not a record", [] { store(salon(), "user", 5); }, [] { return state().look(1) == kTivana; }},
      {"guide of five entries", [] { store(guideRecord(), "ob", json::array({1, 2, 3, 4, 5})); },
       [] { return state().allGuide == game::freshGuideProgress(); }},
      {"guide flag as text",
       [] {
         json guide = json::array();
         // Six entries are the right number, so here it is the text in place of a flag that makes
         // the whole guide start fresh.
         for (int i = 0; i < 6; ++i) guide.push_back({{"gValue", "yes"}});
         store(guideRecord(), "ob", guide);
       },
       [] { return state().allGuide == game::freshGuideProgress(); }},
      {"guide not a list", [] { store(guideRecord(), "ob", "everything"); },
       [] { return state().allGuide == game::freshGuideProgress(); }},
      {"counter as text", [] { store(counterRecord(), "ob", "four"); }, [] { return state().numPlayHaven == 4; }},
      {"counter out of range", [] { store(counterRecord(), "ob", 70000); },
       [] { return state().numPlayHaven == 4; }},
      {"unknown keys", [] { store(salon(), "user", {{"c1eyel", 4}, {"c9cape", 3}, {"hat", {1, 2}}}); },
       [] { return state().look(1).eyel == 4; }},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty folder and a fresh state, so nothing stored or loaded by the
    // case before can make it pass.
    std::filesystem::remove_all(dataFolder);
    game::state() = game::SharedState{};
    c.damage();
    game::MyShare::checks();
    EXPECT_TRUE(c.loaded()) << c.what;
    // What was loaded is stored again in good order.
    game::state() = game::SharedState{};
    // The second load reads what the first one left on disk, so the same result shows that the
    // repaired values were stored. With the unknown keys, the good 4 has to survive both loads.
    game::MyShare::checks();
    EXPECT_TRUE(c.loaded()) << c.what << ", loaded again";
  }
}

TEST_F(StoredGame, AStartCounterBeyondAnyWholeNumberFallsBackWithOneLine) {
  for (const json& counter : {json(1e300), json(-1e300), json(9223372036854775808.0), json(1e19),
                              json(std::uint64_t{1} << 63)}) {
    // The whole log is compared below, so lines from the round before have to go first.
    logLines.clear();
    store(counterRecord(), "ob", counter);
    game::state() = game::SharedState{};
    // Set to something other than the fallback, so a 4 afterwards was put there by the load and is
    // not left over.
    game::state().numPlayHaven = 1;
    game::MyShare::checks();
    EXPECT_EQ(state().numPlayHaven, 4) << counter;
    // The value is named as JSON prints it, and the list must match entirely: a second line of any
    // kind fails the test.
    EXPECT_EQ(logLines, std::vector<std::string>{"stored game: the placement counter is " + counter.dump() +
                                                 ", not 0..4; using 4"});
  }
}

bool logged(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST_F(StoredGame, AFailedSaveKeepsTheGameInMemoryThroughATripToTheBackgroundAndIsTriedAgain) {
  startToTitle();
  {
    // Saves fail for as long as this object lives; the end of the block makes room again.
    testkit::FullDisk full;
    state().mainlng = "th";
    game::MyShare::saveGame();
    EXPECT_TRUE(logged(logLines, "stored game: not saved"));
    app().lifecycle().deactivate();
    app().lifecycle().activate();
    waitForCover();
    // The state in memory and the record now differ, "th" against "en": coming back must not load
    // the old record over the player's unsaved choice.
    EXPECT_EQ(state().mainlng, "th");
    EXPECT_EQ(salon().data()["user"]["mainlng"], "en");
  }
  // Room again: the next trip to the background saves what the player chose.
  app().lifecycle().deactivate();
  // There is no call to saveGame() after the failed one, so it is the deactivation that wrote
  // this.
  EXPECT_EQ(salon().data()["user"]["mainlng"], "th");
}

TEST_F(StoredGame, TheStartCounterIsStoredWhenItIsCounted) {
  store(counterRecord(), "ob", 2);
  launch();
  // Stops as soon as the state shows 3, so the check below fails if the counter is written only by
  // some later save.
  framesUntil([] { return state().numPlayHaven == 3; });
  EXPECT_EQ(counterRecord().data()["ob"], 3);
}

// A trip to the background before the first title makes the return a cold
// start again (logo, loading picture); the start still counts once, before the
// count (logo), after it (loading picture) or at the title.
TEST_F(StoredGame, AColdStartCutShortAtAnyFrameCountsOnce) {
  // Seventeen cuts, 30 frames or half a second apart, spread over the logo, the loading picture
  // and the arrival of the title.
  for (int cutAt = 0; cutAt <= 480; cutAt += 30) {
    // Puts the counter back to 2 for each cut: one count gives 3, while counting again after the
    // return would give 4.
    store(counterRecord(), "ob", 2);
    launch();
    frames(cutAt);
    app().lifecycle().deactivate();
    app().lifecycle().activate();
    framesUntil([this] { return pageShown() == game::kTitle; });
    EXPECT_EQ(state().numPlayHaven, 3) << "cut at frame " << cutAt;
    EXPECT_EQ(counterRecord().data()["ob"], 3) << "cut at frame " << cutAt;
    // Ends this run, so the next launch() is a start of its own and not one more return.
    endProcess();
  }
  // A start due a placement asks for it once, cut short twice after asking.
  store(counterRecord(), "ob", 4);
  logLines.clear();
  launch();
  // The first cut comes 300 frames after the launch, the second 250 frames after the return from
  // the first.
  for (const int cutAt : {300, 250}) {
    frames(cutAt);
    app().lifecycle().deactivate();
    app().lifecycle().activate();
  }
  framesUntil([this] { return pageShown() == game::kTitle; });
  // A start that finds 4 sets the counter to 0; counted again after a cut, it would read 1.
  EXPECT_EQ(counterRecord().data()["ob"], 0);
  EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                          [](const std::string& line) { return line.find("placement \"") != std::string::npos; }),
            1);
}

TEST_F(StoredGame, ABadValueIsCutShortInItsLogLine) {
  // Both values are 100000 characters long and both are bad: a volume given as text and a hair
  // style that is not two digits.
  store(salon(), "user", {{"mvolume", std::string(100000, '9')}, {"c1hair", {std::string(100000, '0'), "01"}}});
  game::MyShare::checks();
  int named = 0;
  for (const auto& line : logLines) {
    // Skips the lines about fields this small record lacks.
    if (line.find("not a good value") == std::string::npos) continue;
    ++named;
    EXPECT_LT(line.size(), 200u);
  }
  // Makes sure that both bad values were reported; without it the length check would also pass
  // with no such line at all.
  EXPECT_EQ(named, 2);
}

}  // namespace
