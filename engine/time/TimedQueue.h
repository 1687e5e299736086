#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace engine {

// Actions waiting for a moment of some clock, in time order (ties in the
// order they were added), each with a handle to cancel it.
class TimedQueue {
 public:
  using Handle = uint64_t;
  struct Due {
    int64_t at;
    std::function<void()> action;
  };

  Handle add(int64_t at, std::function<void()> action);
  // A cancelled action never runs; unknown handles are ignored.
  void cancel(Handle handle);
  // Takes out the earliest action due at or before `until`, if any.
  std::optional<Due> popDue(int64_t until);
  // When the earliest action is due; none when nothing waits.
  std::optional<int64_t> earliest() const;
  size_t size() const { return actions_.size(); }
  void clear();

 private:
  std::map<std::pair<int64_t, Handle>, std::function<void()>> actions_;
  std::map<Handle, int64_t> dueOf_;
  Handle next_ = 1;
};

}  // namespace engine
