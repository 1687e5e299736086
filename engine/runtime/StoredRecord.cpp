#include "engine/runtime/StoredRecord.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"
#include "engine/runtime/AtomicFile.h"
#include "engine/runtime/ConfigurableFolder.h"
#include "engine/runtime/Folders.h"

namespace engine {
namespace {

ConfigurableFolder& dataFolderSetting() {
  static ConfigurableFolder folder("TIVANA_DATA_DIR",
                                   [] { return userDataFolder() + "/tivana-rudod"; });
  return folder;
}

// Record names may hold "/" ("salon/guide"); every character but letters,
// digits, "-" and "_" is written as %XX, so a name is always one plain file
// name inside its location's folder.
std::string fileNameFor(const std::string& recordName) {
  std::string fileName;
  for (const unsigned char c : recordName) {
    if (std::isalnum(c) || c == '-' || c == '_') {
      fileName += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      fileName += escaped;
    }
  }
  return fileName + ".json";
}

std::string locationFolder(RecordLocation location) {
  return StoredRecord::dataFolder() + (location == RecordLocation::Root ? "/root" : "/default");
}

// Moves a damaged file to the first free "<path>.bad-N". link() never
// replaces an existing file, so an earlier damaged file is never lost; where
// the file system has no links, a rename to a name seen to be free does.
bool keepAside(const std::string& path, std::string& asidePath) {
  for (int n = 1; n < 10000; ++n) {
    asidePath = path + ".bad-" + std::to_string(n);
    if (::link(path.c_str(), asidePath.c_str()) == 0) return ::unlink(path.c_str()) == 0;
    if (errno == EEXIST) continue;
    if (::access(asidePath.c_str(), F_OK) == 0) continue;
    return ::rename(path.c_str(), asidePath.c_str()) == 0;
  }
  return false;
}

// A real record is a few kilobytes, three levels deep; anything far beyond
// that is damaged (and would take the reader's memory or stack).
constexpr size_t kMostBytes = size_t(1) << 20;
constexpr int kDeepestNesting = 64;

// Whether the JSON text opens more than `limit` arrays or objects inside one another.
bool nestedDeeperThan(const std::string& text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::string StoredRecord::dataFolder() { return dataFolderSetting().path(); }

void StoredRecord::setDataFolder(std::string folder) { dataFolderSetting().set(std::move(folder)); }

StoredRecord::StoredRecord(std::string name, RecordLocation location)
    : name_(std::move(name)), filePath_(locationFolder(location) + "/" + fileNameFor(name_)) {
  read();
}

void StoredRecord::read() {
  clearStaleTemporaries();
  std::error_code error;
  if (!std::filesystem::exists(filePath_, error)) return;
  nlohmann::json parsed;  // null unless a whole object is read
  if (const auto bytes = readFileBytes(filePath_, kMostBytes)) {
    const std::string text(bytes->begin(), bytes->end());
    if (!nestedDeeperThan(text, kDeepestNesting)) parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object()) {
      data_ = std::move(parsed);
      return;
    }
  }
  std::string asidePath;
  if (keepAside(filePath_, asidePath)) {
    logLine("stored record \"" + name_ + "\" was damaged; kept it as " + asidePath +
            " and started empty");
  } else {
    mustNotWrite_ = true;
    logLine("stored record \"" + name_ + "\" was damaged and could not be moved aside (" +
            std::strerror(errno) + "); started empty and will not save over it");
  }
}

void StoredRecord::clearStaleTemporaries() const {
  const std::filesystem::path file(filePath_);
  const std::string prefix = file.filename().string() + kTemporaryInfix;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) std::filesystem::remove(entry.path(), error);
  }
}

bool StoredRecord::flush() {
  if (mustNotWrite_) {
    logLine("stored record \"" + name_ + "\" not saved: its damaged file is still in the way");
    return false;
  }
  const std::string folder = std::filesystem::path(filePath_).parent_path().string();
  if (!makeFolders(folder)) {
    logLine("stored record \"" + name_ + "\" not saved: cannot create " + folder);
    return false;
  }
  return writeFileAtomically(filePath_, data_.dump(1));
}

}  // namespace engine
