#pragma once
#include <optional>

#include "engine/display/Container.h"

namespace game {

// Where a page puts the layers it asks for: on top of a container, or one
// after the other from a child index upward (the first layer at the index,
// the next above it).
class LayerSlot {
 public:
  explicit LayerSlot(engine::Container& container) : container_(&container) {}
  LayerSlot(engine::Container& container, int index) : container_(&container), index_(index) {}

  void put(const engine::DisplayObjectPtr& layer);
  engine::Container& container() const { return *container_; }

 private:
  engine::Container* container_;
  std::optional<int> index_;
};

}  // namespace game
