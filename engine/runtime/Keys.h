#pragma once
#include <functional>

#include "engine/runtime/Lifecycle.h"
#include "engine/runtime/ListenerList.h"

namespace engine {

// The platform's codes of the hardware keys the game answers.
inline constexpr int kKeyMenu = 16777234;
inline constexpr int kKeyBack = 16777238;
inline constexpr int kKeySearch = 16777247;

// One key press, handed to the key-down listeners in turn.
class KeyEvent {
 public:
  explicit KeyEvent(int code) : code_(code) {}
  int code() const { return code_; }

  // No listener after the current one sees the event.
  void stopImmediatePropagation() { stopped_ = true; }
  bool propagationStopped() const { return stopped_; }
  // The platform's own action for the key (back: leave the game) is not taken.
  void preventDefault() { defaultPrevented_ = true; }
  bool defaultPrevented() const { return defaultPrevented_; }

 private:
  int code_;
  bool stopped_ = false;
  bool defaultPrevented_ = false;
};

// Key-down events of the application. After the listeners, a back key whose
// default was not prevented quits (through the lifecycle); menu and search
// have no default action here.
class Keys {
 public:
  using Listener = std::function<void(KeyEvent&)>;
  using ListenerId = ListenerList<KeyEvent&>::Id;

  explicit Keys(Lifecycle& lifecycle) : lifecycle_(lifecycle) {}

  ListenerId onKeyDown(Listener listener) { return listeners_.add(std::move(listener)); }
  void removeListener(ListenerId id) { listeners_.remove(id); }

  // Dispatches one key press; returns the event as the listeners left it.
  KeyEvent keyDown(int code);

 private:
  Lifecycle& lifecycle_;
  ListenerList<KeyEvent&> listeners_;
};

}  // namespace engine
