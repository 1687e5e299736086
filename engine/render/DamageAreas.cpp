#include "engine/render/DamageAreas.h"

namespace engine {
namespace {
bool meet(const Rect& a, const Rect& b) {
  return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}
}  // namespace

void DamageAreas::add(const Rect& area) {
  Rect grown = area.intersection(target_);
  if (grown.empty()) return;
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
  if (areas_.size() <= kMostAreas) return;
  Rect all = areas_.front();
  for (const Rect& each : areas_) all = all.united(each);
  areas_ = {all};
}

}  // namespace engine
