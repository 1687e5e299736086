/*
 * Keeps one process-wide set of frame-listening objects and a generation counter that every join,
 * leave or tree change raises. on() compares that counter and the stage with those of its last
 * build, and only on a difference filters the set by root and sorts it again.
 */
#include "engine/display/FrameListeners.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/display/Container.h"

namespace engine {
namespace {

std::unordered_set<DisplayObject*>& members() {
  static std::unordered_set<DisplayObject*> set;
  return set;
}

uint64_t gGeneration = 0;

// The child indices from the top-most ancestor down to `node`: sorted, these
// give depth-first order with every parent before its children.
std::vector<int> pathOf(const DisplayObject* node) {
  // Collected from the node upward, then reversed. Vectors compare element by element and a prefix
  // sorts first, so {0} < {0, 2} < {1}; the root's path is empty and comes first.
  std::vector<int> path;
  for (; node->parent(); node = node->parent()) path.push_back(node->parent()->getChildIndex(node));
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

void frameListenerJoined(DisplayObject* object) {
  members().insert(object);
  ++gGeneration;
}

void frameListenerLeft(DisplayObject* object) {
  members().erase(object);
  ++gGeneration;
}

void displayTreeChanged() { ++gGeneration; }

// The returned reference is to order_ itself, so a later call that rebuilds changes what the
// caller sees.
const std::vector<DisplayObject*>& FrameListenerOrder::on(const DisplayObject& stage) {
  if (builtAt_ == gGeneration && stage_ == &stage) return order_;
  std::vector<std::pair<std::vector<int>, DisplayObject*>> placed;
  for (DisplayObject* member : members()) {
    if (member->root() == &stage) placed.emplace_back(pathOf(member), member);
  }
  std::sort(placed.begin(), placed.end(),
            [](const auto& first, const auto& second) { return first.first < second.first; });
  order_.clear();
  for (auto& [path, member] : placed) order_.push_back(member);
  builtAt_ = gGeneration;
  stage_ = &stage;
  return order_;
}

}  // namespace engine
