#include "engine/display/EventDispatcher.h"

namespace engine {

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
  const ListenerId id = nextId_++;
  auto& entries = listeners_[type];
  entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
  if (entries.size() == 1) listeningChanged(type, true);
  return id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
  auto found = listeners_.find(type);
  if (found == listeners_.end()) return;
  auto& entries = found->second;
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->id == id) {
      *it->listener = nullptr;
      entries.erase(it);
      break;
    }
  }
  if (!entries.empty()) return;
  listeners_.erase(found);
  listeningChanged(type, false);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  auto found = listeners_.find(type);
  if (found == listeners_.end()) return;
  for (auto& entry : found->second) *entry.listener = nullptr;
  listeners_.erase(found);
  listeningChanged(type, false);
}

void EventDispatcher::removeAllEventListeners() {
  auto removed = std::move(listeners_);
  listeners_.clear();
  for (auto& [type, entries] : removed) {
    for (auto& entry : entries) *entry.listener = nullptr;
    listeningChanged(type, false);
  }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  return listeners_.count(type) != 0;
}

void EventDispatcher::invokeListeners(Event& event) {
  auto found = listeners_.find(event.type());
  if (found == listeners_.end()) return;
  // A copy of the list as it stands now: listeners added during the dispatch
  // wait for the next event, removed ones have been emptied and are skipped.
  std::vector<std::shared_ptr<Listener>> snapshot;
  snapshot.reserve(found->second.size());
  for (auto& entry : found->second) snapshot.push_back(entry.listener);
  event.currentTarget_ = this;
  for (auto& listener : snapshot) {
    if (!*listener) continue;
    // Hold a copy: the listener may remove itself (and so empty its slot) while it runs.
    Listener call = *listener;
    call(event);
    if (event.immediatePropagationStopped()) break;
  }
}

void EventDispatcher::dispatchEvent(Event& event) {
  if (!event.target_) event.target_ = this;
  invokeListeners(event);
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
  Event event(type, bubbles, std::move(data));
  dispatchEvent(event);
}

}  // namespace engine
