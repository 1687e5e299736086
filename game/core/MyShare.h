#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/runtime/StoredRecord.h"

namespace game {

// The stored game: three records kept on the device between runs.
//  - "salon" at the root location, key "user": the settings and both
//    characters' looks (mvolume, mainlng, c1eyel .. c1bracelet, c2eyel ..
//    c2bracelet, c1Late, c2Late);
//  - "salon/guide", key "ob": the guide progress (six entries of flags);
//  - "salon/playhavenNum", key "ob": the start-placement counter.
// Every stored value is checked for its type and range; a bad one is
// replaced by its field's default with one log line and the rest is kept.
// A guide vector that is not six well-formed entries is rebuilt all false.
class MyShare {
 public:
  // Opens the three records and loads them into the shared state, stores
  // what is missing, then saves. Runs at every hub start. While a save has
  // failed, the records held in memory are newer than the files: they are
  // loaded instead, so a restart never brings back an older stored game.
  static void checks();
  // Writes the three records from the shared state and flushes each. A
  // failure is logged and remembered; the next save tries again.
  static void saveGame();
  // Tries a failed save once more (the game is going to the background).
  static void saveAgainIfFailed();

 private:
  // Copies the stored "user" record into the shared state; a missing or
  // bad c1Late/c2Late is filled from the hair style ("00" gives "01" / "13").
  static void getGame();
  static void open();
  static std::unique_ptr<engine::StoredRecord> so, soGuide, soPlayHaven;
  // The data folder the records were opened in, and whether the last save
  // left any of them unwritten there.
  static std::string openedFolder;
  static bool saveFailed;
};

}  // namespace game
