/*
 * Sets the soft file-size limit to zero, leaving the hard one so that an unprivileged destructor
 * can restore it.
 */
#include "tests/support/FullDisk.h"

#include <csignal>

namespace testkit {

FullDisk::FullDisk() {
  getrlimit(RLIMIT_FSIZE, &before_);
  signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit none = before_;
  none.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &before_);
  std::signal(SIGXFSZ, signalBefore_);
}

}  // namespace testkit
