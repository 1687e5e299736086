#include "engine/render/DamageAreas.h"

namespace engine {
namespace {
bool meet(const Rect& a, const Rect& b) {
  return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}
bool covers(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}
}  // namespace

void DamageAreas::add(const Rect& area) {
  Rect grown = area.intersection(target_);
  if (grown.empty()) return;
  // Inside an area already (most rectangles once things move all over the
  // screen): merging would give that area back unchanged.
  for (const Rect& kept : areas_) {
    if (covers(kept, grown)) return;
  }
  for (size_t i = 0; i < areas_.size();) {
    if (!meet(areas_[i], grown)) {
      ++i;
      continue;
    }
    // The box may now meet areas already passed: look at them all again.
    grown = grown.united(areas_[i]);
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(i));
    i = 0;
  }
  areas_.push_back(grown);
  collapse();
}

void DamageAreas::collapse() {
  if (areas_.size() > kMostAreas) {
    Rect all = areas_.front();
    for (const Rect& each : areas_) all = all.united(each);
    areas_ = {all};
  }
  // The areas never overlap: their pixels add up.
  double covered = 0;
  for (const Rect& each : areas_) covered += each.width * each.height;
  if (covered >= kMostOfTheTarget * target_.width * target_.height) areas_ = {target_};
}

}  // namespace engine
