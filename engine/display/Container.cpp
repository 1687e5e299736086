/*
 * Keeps an ordered list of owned children, each with a raw pointer back to its parent, and walks
 * it for drawing, touches and bounds. Every way in goes through adopt() and every way out through
 * release(), which keep list and pointer in step and tell the subtree when it joins or leaves the
 * stage. Drawing runs from the lowest index up and hit testing from the highest down, so the
 * picture on top gets the touch. Changes to the list or its order also call displayTreeChanged().
 */
#include "engine/display/Container.h"

#include <algorithm>

#include "engine/display/FrameListeners.h"
#include "engine/display/Stage.h"
#include "engine/render/RenderState.h"

namespace engine {

namespace {
// An object that no shared_ptr owns can't be locked and is left out, but its children are still
// collected.
void collectSubtree(DisplayObject& node, std::vector<std::shared_ptr<DisplayObject>>& out) {
  if (auto held = node.weak_from_this().lock()) out.push_back(std::move(held));
  if (auto* container = dynamic_cast<Container*>(&node)) {
    for (auto& child : container->children()) collectSubtree(*child, out);
  }
}
}  // namespace

// The nodes are collected and held before any listener runs, so a listener may change the tree
// without upsetting the walk or destroying a node still to be told.
void broadcastStageChange(DisplayObject& subtree, const std::string& eventType) {
  std::vector<std::shared_ptr<DisplayObject>> nodes;
  collectSubtree(subtree, nodes);
  for (auto& node : nodes) {
    if (node->hasEventListener(eventType)) node->dispatchEventWith(eventType);
  }
}

Container::~Container() {
  // Children may outlive the container through other holders, so their parent pointers must not be
  // left dangling.
  for (auto& child : children_) child->parent_ = nullptr;
  displayTreeChanged();
}

void Container::adopt(const DisplayObjectPtr& child) {
  child->parent_ = this;
  displayTreeChanged();
  if (stage()) broadcastStageChange(*child, events::kAddedToStage);
}

void Container::release(DisplayObject* child) {
  // Read before the child leaves, because listeners run later and may move this container.
  const bool wasOnStage = stage() != nullptr;
  auto found = std::find_if(children_.begin(), children_.end(),
                            [child](const DisplayObjectPtr& c) { return c.get() == child; });
  if (found == children_.end()) return;
  DisplayObjectPtr held = *found;  // keep it alive while it is told it left
  children_.erase(found);
  displayTreeChanged();
  if (wasOnStage) broadcastStageChange(*held, events::kRemovedFromStage);
  // Cleared only after the broadcast, so listeners can still ask the child for its parent,
  // although it is already out of the list.
  held->parent_ = nullptr;
}

void Container::addChild(const DisplayObjectPtr& child) { addChildAt(child, numChildren()); }

void Container::addChildAt(const DisplayObjectPtr& child, int index) {
  if (!child || child.get() == this) return;
  // A child already here is only reordered and hears no stage events.
  if (child->parent_ == this) {
    setChildIndex(child.get(), index);
    return;
  }
  if (child->parent_) child->parent_->release(child.get());
  // Clamped after the old parent has let go, since listeners running then may change the number of
  // children here.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  adopt(child);
}

void Container::removeChild(DisplayObject* child, bool disposeIt) {
  if (!child || child->parent_ != this) return;
  // The list may hold the last reference, so this keeps the child alive until dispose() has run.
  DisplayObjectPtr held = child->weak_from_this().lock();
  release(child);
  if (disposeIt) child->dispose();
}

DisplayObjectPtr Container::removeChildAt(int index, bool disposeIt) {
  DisplayObjectPtr child = getChildAt(index);
  if (child) removeChild(child.get(), disposeIt);
  return child;
}

void Container::removeChildren(bool disposeIt) {
  while (!children_.empty()) removeChildAt(numChildren() - 1, disposeIt);
}

int Container::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i) {
    if (children_[i].get() == child) return i;
  }
  return -1;
}

void Container::setChildIndex(const DisplayObject* child, int index) {
  const int current = getChildIndex(child);
  if (current < 0) return;
  DisplayObjectPtr held = children_[current];
  children_.erase(children_.begin() + current);
  // The index counts positions after the removal: with A, B, C, moving A to 2 gives B, C, A, and 5
  // is clamped to 2 as well.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, held);
  displayTreeChanged();
}

void Container::swapChildren(const DisplayObject* first, const DisplayObject* second) {
  const int i = getChildIndex(first), j = getChildIndex(second);
  if (i < 0 || j < 0) return;
  std::swap(children_[i], children_[j]);
  displayTreeChanged();
}

DisplayObjectPtr Container::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

DisplayObjectPtr Container::getChildByName(const std::string& name) const {
  for (auto& child : children_) {
    if (child->name() == name) return child;
  }
  return nullptr;
}

Rect Container::bounds(const DisplayObject* space) const {
  if (children_.empty()) {
    const Point origin = transformationMatrixTo(space).apply(0, 0);
    return Rect{origin.x, origin.y, 0, 0};
  }
  // Starts from the first child instead of an empty rectangle, which could stretch the union to
  // the origin.
  Rect all = children_.front()->bounds(space);
  for (size_t i = 1; i < children_.size(); ++i) all = all.united(children_[i]->bounds(space));
  return all;
}

DisplayObject* Container::hitTestChildren(double lx, double ly) {
  for (int i = numChildren() - 1; i >= 0; --i) {
    DisplayObject& child = *children_[i];
    // The point comes in this container's coordinates, and the inverse of the child's placement
    // takes it into the child's own.
    const Point local = child.transformationMatrix().inverted().apply(lx, ly);
    if (DisplayObject* hit = child.hitTest(local.x, local.y)) return hit;
  }
  return nullptr;
}

DisplayObject* Container::hitTest(double lx, double ly) {
  if (!visible() || !touchable()) return nullptr;
  return hitTestChildren(lx, ly);
}

void Container::renderChildren(Painter& painter, const RenderState& state) {
  RenderState childState = state;
  const size_t count = children_.size();
  for (size_t i = 0; i < count; ++i) {
    // The GL driver's work between frames leaves the objects out of the
    // caches: the walk asks for a child a few ahead while it draws this one.
    if (i + kLookAhead < count) children_[i + kLookAhead]->prefetchForDrawing();
    DisplayObject& child = *children_[i];
    // Skips the child's whole subtree too.
    if (!child.visible() || child.alpha() <= 0) continue;
    // Each child is placed from the unchanged `state`, so reusing childState doesn't carry one
    // sibling's placement or alpha over to the next.
    state.placeChild(child, childState);
    child.render(painter, childState);
  }
}

void Container::render(Painter& painter, const RenderState& state) { renderChildren(painter, state); }

void Container::dispose() {
  // Work on a copy: a child's dispose may touch this container.
  auto children = children_;
  for (auto& child : children) child->dispose();
  // The children are already disposed, so they are only taken out here.
  removeChildren();
  DisplayObject::dispose();
}

}  // namespace engine
