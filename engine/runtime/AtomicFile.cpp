/*
 * Saves a file by writing a temporary one and renaming it over the target. The order of steps
 * carries the guarantee: the contents are flushed before the rename, so the target's name never
 * leads to half-written data, and the folder is flushed afterwards so that the rename itself
 * reaches the disk.
 */
#include "engine/runtime/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool writeAll(int fd, const std::string& contents) {
  size_t written = 0;
  while (written < contents.size()) {
    // One call may take fewer bytes than asked: if 4 of 10 go out, the next call starts at byte 4
    // with 6 left.
    const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

bool syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

bool fail(const std::string& path, const char* step) {
  logLine("cannot save \"" + path + "\": " + step + " failed (" + std::strerror(errno) + ")");
  return false;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& contents) {
  const std::string temporary = path + kTemporaryInfix + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(path, "creating the temporary file");
  const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
  // The close and unlink calls may change errno, which fail() reads for its log line, so the error
  // of the write is kept here and put back.
  const int savedErrno = errno;
  ::close(fd);
  if (!written) {
    ::unlink(temporary.c_str());
    errno = savedErrno;
    return fail(path, "writing");
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temporary.c_str());
    errno = renameErrno;
    return fail(path, "renaming");
  }
  // A bare file name has an empty parent path, so the current folder is flushed instead.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!syncFolder(folder.empty() ? "." : folder)) return fail(path, "flushing the folder");
  return true;
}

}  // namespace engine
