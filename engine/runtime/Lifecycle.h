#pragma once
#include <functional>

#include "engine/runtime/ListenerList.h"

namespace engine {

// The application's life on the platform: activation (the game comes to the
// front), deactivation (it goes to the background), keep-awake and quitting.
// SDL events reach it through handleSdlEvent (SdlRuntimeEvents.h); tests and
// scripted runs call activate() and deactivate() directly.
class Lifecycle {
 public:
  using Listener = std::function<void()>;
  using ListenerId = ListenerList<>::Id;

  // Listeners run in the order they were added.
  ListenerId onActivate(Listener listener) { return activateListeners_.add(std::move(listener)); }
  ListenerId onDeactivate(Listener listener) {
    return deactivateListeners_.add(std::move(listener));
  }
  void removeActivateListener(ListenerId id) { activateListeners_.remove(id); }

  void activate();
  void deactivate();
  // False before the first activation and after a deactivation.
  bool isActive() const { return active_; }

  // Keep-awake: the screen neither dims nor locks while the game is in front.
  void setKeepAwake(bool keepAwake);
  bool keepAwake() const { return keepAwake_; }

  // Asks the main loop to end; it reads quitRequested() once per turn.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  ListenerList<> activateListeners_;
  ListenerList<> deactivateListeners_;
  bool active_ = false;
  bool keepAwake_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
