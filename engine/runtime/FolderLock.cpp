/*
 * Holds an exclusive flock on the folder's ".lock" file for as long as the descriptor stays open.
 */
#include "engine/runtime/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/runtime/Folders.h"

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
  if (!makeFolders(folder)) return;
  fd_ = ::open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // Only EWOULDBLOCK means another holder, and errno is read before close can change it.
    taken_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
