#pragma once
#include <sys/resource.h>

namespace testkit {

// While it lives, no file of this process can grow (as on a full disk):
// every write of a byte fails with an error instead of the signal.
class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_{};
  void (*signalBefore_)(int) = nullptr;
};

}  // namespace testkit
