#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Event.h"

namespace engine {

using ListenerId = uint64_t;

// Holds listeners by event name. A listener added while an event is being
// dispatched is not called for that event; one removed before it was reached
// is not called.
class EventDispatcher {
 public:
  using Listener = std::function<void(Event&)>;

  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  ListenerId addEventListener(const std::string& type, Listener listener);
  void removeEventListener(const std::string& type, ListenerId id);
  // Removes every listener of one type.
  void removeEventListeners(const std::string& type);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& type) const;

  // Sends the event to this object's listeners (and, for a display object
  // with a bubbling event, on up through its ancestors).
  virtual void dispatchEvent(Event& event);
  void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

 protected:
  // Calls this object's listeners with `event` as current target.
  void invokeListeners(Event& event);
  // An event type gained its first listener (`listening`) or lost its last.
  virtual void listeningChanged(const std::string& /*type*/, bool /*listening*/) {}
  static void setTarget(Event& event, EventDispatcher* target) { event.target_ = target; }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Listener> listener;  // reset when removed, so a running dispatch skips it
  };
  std::map<std::string, std::vector<Entry>> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
