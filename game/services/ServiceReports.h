#pragma once
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/runtime/ListenerList.h"

namespace game {

// What a platform service reports to the game (answers, events): listeners
// are called in the order they were added. A service's implementation calls
// send() when the platform tells it something.
template <typename Report>
class ServiceReports {
 public:
  using Listener = std::function<void(const Report&)>;
  using ListenerId = typename engine::ListenerList<const Report&>::Id;

  ListenerId addListener(Listener listener) {
    const ListenerId id = listeners_.add(std::move(listener));
    ids_.push_back(id);
    return id;
  }
  void removeListener(ListenerId id) {
    listeners_.remove(id);
    std::erase(ids_, id);
  }
  size_t listenerCount() const { return ids_.size(); }

  void send(const Report& report) { listeners_.call(report); }

 private:
  engine::ListenerList<const Report&> listeners_;
  std::vector<ListenerId> ids_;
};

}  // namespace game
