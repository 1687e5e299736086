#pragma once
#include <memory>
#include <string>

#include "engine/display/EventDispatcher.h"
#include "engine/geom/Matrix.h"
#include "engine/render/BlendMode.h"
#include "engine/render/RenderState.h"

namespace engine {

class Container;
class Stage;
class Painter;
struct RenderState;

// A node of the display tree. Placement: the object's own picture has its
// origin at the top-left; its parent applies scale, then the rotation about
// the pivot (the origin unless set), then the offset (x, y). Rotation is in
// radians and turns clockwise on the y-down canvas; a negative scaleX mirrors
// about the origin. Alpha is held within 0..1 on every set.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  ~DisplayObject() override;

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v) { x_ = v, matrixValid_ = false; }
  void setY(double v) { y_ = v, matrixValid_ = false; }
  void setPosition(double px, double py) { x_ = px, y_ = py, matrixValid_ = false; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v) { scaleX_ = v, matrixValid_ = false; }
  void setScaleY(double v) { scaleY_ = v, matrixValid_ = false; }
  void setScale(double v) { scaleX_ = scaleY_ = v, matrixValid_ = false; }
  double rotation() const { return rotation_; }
  void setRotation(double radians) { rotation_ = radians, matrixValid_ = false; }
  double pivotX() const { return pivotX_; }
  double pivotY() const { return pivotY_; }
  void setPivot(double px, double py) { pivotX_ = px, pivotY_ = py, matrixValid_ = false; }
  double alpha() const { return alpha_; }
  void setAlpha(double v);
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  bool touchable() const { return touchable_; }
  void setTouchable(bool v) { touchable_ = v; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode mode) { blendMode_ = mode; }

  Container* parent() const { return parent_; }
  // The stage this object is on, or null when it is not on one.
  Stage* stage() const;
  // The top-most ancestor (the object itself without a parent).
  const DisplayObject* root() const;

  // Maps this object's coordinates into its parent's (kept until the
  // placement changes).
  const Matrix& transformationMatrix() const { return matrixValid_ ? matrix_ : updateMatrix(); }
  // Its transform only moves it (no scale, rotation or skew): most objects.
  bool onlyMoved() const {
    transformationMatrix();
    return onlyMoved_;
  }
  // Maps this object's coordinates into `space` (null: the stage / top-most ancestor).
  Matrix transformationMatrixTo(const DisplayObject* space) const;
  Point localToGlobal(double lx, double ly) const;
  Point globalToLocal(double gx, double gy) const;

  // The bounding box of the object in the coordinates of `space`
  // (null: the top-most ancestor's).
  virtual Rect bounds(const DisplayObject* space) const = 0;
  Rect boundsInParent() const;
  double width() const { return boundsInParent().width; }
  double height() const { return boundsInParent().height; }
  // Scales the object so that its width (height) in its parent becomes `v`.
  void setWidth(double v);
  void setHeight(double v);

  // The top-most visible, touchable object under a point given in this
  // object's own coordinates, or null. Alpha is ignored: a fully transparent
  // object still catches touches.
  virtual DisplayObject* hitTest(double lx, double ly);

  // Draws the object with the state its parent handed down.
  virtual void render(Painter& painter, const RenderState& state) = 0;
  // Starts bringing what drawing reads of the object into the caches: its
  // type, its placement and what a leaf adds after it (its picture).
  void prefetchForDrawing() const {
    constexpr size_t kLine = 64, kLeafAdds = 16;  // a cache line; a leaf's picture
    const char* first = reinterpret_cast<const char*>(this);
    const char* last = first + sizeof(DisplayObject) + kLeafAdds - 1;
    for (const char* at = first; at < last; at += kLine) __builtin_prefetch(at);
    __builtin_prefetch(last);
  }

  // Takes the object out of its parent.
  void removeFromParent(bool dispose = false);
  // Drops listeners and frees what the object holds; the object stays usable.
  // Calling it twice does nothing more.
  virtual void dispose();

  bool isDescendantOf(const DisplayObject* ancestor) const;

  // Dispatching a bubbling event also reaches every ancestor.
  void dispatchEvent(Event& event) override;

 protected:
  DisplayObject() = default;
  // The object's own rectangle in its own coordinates (for leaves).
  Rect transformedBounds(const Rect& local, const DisplayObject* space) const;
  // Frame listeners are kept in the engine's registry.
  void listeningChanged(const std::string& type, bool listening) override;

 private:
  friend class Container;
  // Works the matrix out from the placement and keeps it.
  const Matrix& updateMatrix() const;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, pivotX_ = 0, pivotY_ = 0;
  std::string name_;
  Container* parent_ = nullptr;
  // What drawing reads of every object every frame comes last, close together
  // and next to what a leaf adds to draw itself (its picture and colour).
  double alpha_ = 1;
  mutable Matrix matrix_;
  mutable bool matrixValid_ = false;
  mutable bool onlyMoved_ = true;  // the matrix is a plain translation
  bool visible_ = true;
  bool touchable_ = true;
  BlendMode blendMode_ = BlendMode::Auto;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// Here, inline: a container places each of its children with it every frame.
inline void RenderState::placeChild(const DisplayObject& child, RenderState& out) const {
  const Matrix& m = child.transformationMatrix();
  if (child.onlyMoved()) {
    // Only moved (most children): the same sums as the full product, fewer of them.
    out.toTarget = toTarget;
    out.toTarget.tx = m.tx * toTarget.a + m.ty * toTarget.c + toTarget.tx;
    out.toTarget.ty = m.tx * toTarget.b + m.ty * toTarget.d + toTarget.ty;
  } else {
    out.toTarget = m.then(toTarget);
  }
  out.alpha = alpha * child.alpha();
  out.blendMode = child.blendMode() != BlendMode::Auto ? child.blendMode() : blendMode;
}

}  // namespace engine
