/*
 * Adds layers on top, or at an index that moves up after each one.
 */
#include "game/pages/look/LayerSlot.h"

namespace game {

void LayerSlot::put(const engine::DisplayObjectPtr& layer) {
  if (!index_) {
    container_->addChild(layer);
    return;
  }
  container_->addChildAt(layer, *index_);
  ++*index_;
}

}  // namespace game
