#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Listeners called in the order they were added. A listener added during a
// call is not called by it; one removed during a call is no longer called.
template <typename... Args>
class ListenerList {
 public:
  using Id = uint64_t;
  using Listener = std::function<void(Args...)>;

  Id add(Listener listener) {
    const Id id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }

  void remove(Id id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }

  void call(Args... args) {
    callWhile([] { return true; }, args...);
  }

  // Calls the listeners in turn as long as `keepGoing()` says so.
  void callWhile(const std::function<bool()>& keepGoing, Args... args) {
    const auto snapshot = listeners_;
    for (const auto& [id, listener] : snapshot) {
      if (!keepGoing()) return;
      if (contains(id)) listener(args...);
    }
  }

 private:
  bool contains(Id id) const {
    for (const auto& entry : listeners_) {
      if (entry.first == id) return true;
    }
    return false;
  }

  Id nextId_ = 1;
  std::vector<std::pair<Id, Listener>> listeners_;
};

}  // namespace engine
