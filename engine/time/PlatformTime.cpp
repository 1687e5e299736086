#include "engine/time/PlatformTime.h"

#include <cmath>

namespace engine {

PlatformTime::Tick PlatformTime::fromMs(double ms) {
  return static_cast<Tick>(std::llround(ms * kTicksPerMs));
}

PlatformTime::Handle PlatformTime::schedule(Tick delay, std::function<void()> action) {
  const Handle handle = nextHandle_++;
  const Tick at = now_ + (delay > 0 ? delay : 0);
  due_.emplace(std::make_pair(at, handle), std::move(action));
  dueOf_.emplace(handle, at);
  return handle;
}

void PlatformTime::cancel(Handle handle) {
  auto found = dueOf_.find(handle);
  if (found == dueOf_.end()) return;
  due_.erase({found->second, handle});
  dueOf_.erase(found);
}

void PlatformTime::post(std::function<void()> action) {
  std::lock_guard<std::mutex> lock(postedMutex_);
  posted_.push_back(std::move(action));
}

void PlatformTime::runPosted() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(postedMutex_);
    batch.swap(posted_);
  }
  for (auto& action : batch) action();
}

void PlatformTime::advance(Tick delta) {
  const Tick end = now_ + (delta > 0 ? delta : 0);
  runPosted();
  while (!due_.empty() && due_.begin()->first.first <= end) {
    auto first = due_.begin();
    now_ = first->first.first;
    auto action = std::move(first->second);
    dueOf_.erase(first->first.second);
    due_.erase(first);
    action();
    runPosted();
  }
  now_ = end;
}

size_t PlatformTime::pendingCount() const { return due_.size(); }

PlatformTime& platformTime() {
  static PlatformTime clock;
  return clock;
}

}  // namespace engine
