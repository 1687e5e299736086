#pragma once
#include "engine/display/Container.h"

namespace game::makeup {

// The cheek or lip strip: the tool's items on their transparent background,
// and above them the marker of the chosen item. The strip's extent, which
// bounds a swipe, is that of the items and the background alone: the marker
// never makes the strip longer, neither turned so that it overhangs the
// first item nor left, hidden, where an item of the previous tool stood.
class ItemStrip : public engine::Container {
 public:
  void setMarker(const engine::DisplayObject* marker) { marker_ = marker; }
  engine::Rect bounds(const engine::DisplayObject* space) const override;

 private:
  const engine::DisplayObject* marker_ = nullptr;
};

}  // namespace game::makeup
