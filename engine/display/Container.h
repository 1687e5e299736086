#pragma once
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

// A display object that holds others. Children are drawn in index order, so
// a higher index lies on top and takes touches first.
class Container : public DisplayObject {
 public:
  Container() = default;
  ~Container() override;

  // Adds on top; a child already elsewhere leaves its old parent first.
  void addChild(const DisplayObjectPtr& child);
  // Inserts at `index` (0 is under everything); the index is clamped to 0..count.
  void addChildAt(const DisplayObjectPtr& child, int index);
  // Removing an object that is not a child does nothing.
  void removeChild(DisplayObject* child, bool dispose = false);
  void removeChild(const DisplayObjectPtr& child, bool dispose = false) { removeChild(child.get(), dispose); }
  DisplayObjectPtr removeChildAt(int index, bool dispose = false);
  void removeChildren(bool dispose = false);
  // -1 when `child` is not a child of this container.
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(const DisplayObject* child, int index);
  void swapChildren(const DisplayObject* first, const DisplayObject* second);
  DisplayObjectPtr getChildAt(int index) const;
  // The first child (lowest index) with that name, or null.
  DisplayObjectPtr getChildByName(const std::string& name) const;
  int numChildren() const { return static_cast<int>(children_.size()); }
  bool contains(const DisplayObject* object) const { return object && object->isDescendantOf(this); }
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  // The union of the children's bounds (an empty container measures 0 x 0 at its origin).
  Rect bounds(const DisplayObject* space) const override;
  DisplayObject* hitTest(double lx, double ly) override;
  void render(Painter& painter, const RenderState& state) override;
  // Disposes every child and takes them all out.
  void dispose() override;

 protected:
  // Draws the children with this container's state.
  void renderChildren(Painter& painter, const RenderState& state);
  DisplayObject* hitTestChildren(double lx, double ly);

 private:
  static constexpr size_t kLookAhead = 4;
  void adopt(const DisplayObjectPtr& child);
  void release(DisplayObject* child);
  std::vector<DisplayObjectPtr> children_;
};

using ContainerPtr = std::shared_ptr<Container>;

// Tells a subtree it joined or left the stage, depth first, parent first.
void broadcastStageChange(DisplayObject& subtree, const std::string& eventType);

}  // namespace engine
