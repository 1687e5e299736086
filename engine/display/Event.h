#pragma once
#include <any>
#include <string>

namespace engine {

class EventDispatcher;

// A named event. Events that bubble travel from their target up through the
// target's ancestors; any listener may stop that.
class Event {
 public:
  explicit Event(std::string type, bool bubbles = false, std::any data = {})
      : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
  virtual ~Event() = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  const std::any& data() const { return data_; }

  // The object the event was dispatched on, and the one whose listener runs now.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  // No further objects hear the event; the current object's other listeners still do.
  void stopPropagation() { stopsPropagation_ = true; }
  // Not even the current object's remaining listeners hear it.
  void stopImmediatePropagation() { stopsPropagation_ = stopsImmediately_ = true; }
  bool propagationStopped() const { return stopsPropagation_; }
  bool immediatePropagationStopped() const { return stopsImmediately_; }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  std::any data_;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool stopsPropagation_ = false;
  bool stopsImmediately_ = false;
};

// Event names the engine itself sends.
namespace events {
inline const std::string kEnterFrame = "enterFrame";
inline const std::string kAddedToStage = "addedToStage";
inline const std::string kRemovedFromStage = "removedFromStage";
inline const std::string kTriggered = "triggered";
inline const std::string kComplete = "complete";
inline const std::string kTouch = "touch";
}  // namespace events

}  // namespace engine
