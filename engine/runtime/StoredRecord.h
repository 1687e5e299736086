#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Where a record lives: the location shared by the whole program ("/") or
// the program's default location. The same name at the two locations names
// two different records.
enum class RecordLocation { Root, Default };

// A named record kept on the device between runs: a JSON object of keys and
// values, in a file below the data folder. Opening reads it; flush() writes
// it back atomically, so a crash mid-save keeps the previous contents.
//
// A file that cannot be read as a JSON object (empty, cut short, not JSON,
// not an object, nested beyond reason, far larger than a record, not a plain
// file) is renamed aside as "<file>.bad-N", never deleted or overwritten,
// with one log line, and the record starts empty. Temporary files that an
// interrupted save left beside it are removed. Checking the values inside is
// the caller's business.
class StoredRecord {
 public:
  // The data folder: the value set by the program (its --data-dir option),
  // else $TIVANA_DATA_DIR, else $XDG_DATA_HOME (or ~/.local/share) + "/tivana-rudod".
  static std::string dataFolder();
  static void setDataFolder(std::string folder);

  explicit StoredRecord(std::string name, RecordLocation location = RecordLocation::Default);

  const std::string& name() const { return name_; }
  // Always a JSON object.
  nlohmann::json& data() { return data_; }
  const nlohmann::json& data() const { return data_; }

  // Writes the record to disk. False (with one log line) when it could not.
  bool flush();

  // The file that holds the record.
  const std::string& filePath() const { return filePath_; }

 private:
  void read();
  void clearStaleTemporaries() const;

  std::string name_;
  std::string filePath_;
  nlohmann::json data_ = nlohmann::json::object();
  // Set when a damaged file could not be moved aside: saving would overwrite it.
  bool mustNotWrite_ = false;
};

}  // namespace engine
