/*
 * Keeps two maps in step: actions sorted by due time and handle, and each handle's due time, from
 * which a cancel rebuilds the sorted key.
 */
#include "engine/time/TimedQueue.h"

namespace engine {

TimedQueue::Handle TimedQueue::add(int64_t at, std::function<void()> action) {
  // Handles count up from 1, so equal times sort by age and 0 can mean nothing pending.
  const Handle handle = next_++;
  actions_.emplace(std::make_pair(at, handle), std::move(action));
  dueOf_.emplace(handle, at);
  return handle;
}

void TimedQueue::cancel(Handle handle) {
  auto found = dueOf_.find(handle);
  if (found == dueOf_.end()) return;
  actions_.erase({found->second, handle});
  dueOf_.erase(found);
}

std::optional<TimedQueue::Due> TimedQueue::popDue(int64_t until) {
  if (actions_.empty() || actions_.begin()->first.first > until) return std::nullopt;
  auto first = actions_.begin();
  // Moved out before its entry is erased.
  Due due{first->first.first, std::move(first->second)};
  dueOf_.erase(first->first.second);
  actions_.erase(first);
  return due;
}

std::optional<int64_t> TimedQueue::earliest() const {
  if (actions_.empty()) return std::nullopt;
  return actions_.begin()->first.first;
}

void TimedQueue::clear() {
  actions_.clear();
  dueOf_.clear();
}

}  // namespace engine
