#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class DisplayObject;

// The display objects of the process that listen for the frame event, so a
// frame reaches them without a walk of every tree. Objects join when they
// gain their first frame listener and leave when they lose their last (or
// die); containers report every change to their children, as that can
// change who is on a stage and in what order.
void frameListenerJoined(DisplayObject* object);
void frameListenerLeft(DisplayObject* object);
void displayTreeChanged();

// The frame listeners on one stage in the order the frame event reaches
// them: depth first, parent before children. Built again only after a
// listener joined or left or some tree changed.
class FrameListenerOrder {
 public:
  const std::vector<DisplayObject*>& on(const DisplayObject& stage);

 private:
  uint64_t builtAt_ = ~uint64_t{0};
  const DisplayObject* stage_ = nullptr;
  std::vector<DisplayObject*> order_;
};

}  // namespace engine
