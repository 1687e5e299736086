#pragma once
#include <string>

namespace engine {

// Holds a folder for one running program: a lock on the file ".lock" in it,
// which the system drops when the program ends, also when it crashes. While
// one program holds it, another's attempt fails at once. A folder where the
// lock file cannot be made (read-only, say) is not held, but not taken either.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // True when another program holds the folder.
  bool takenByAnother() const { return taken_; }

 private:
  int fd_ = -1;
  bool taken_ = false;
};

}  // namespace engine
