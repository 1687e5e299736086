/*
 * Places an object in the display tree, measures it and routes its events by following parent_
 * links upward. Setters only mark the cached matrix stale; updateMatrix() rebuilds it on the next
 * read, and bounds and coordinate mapping are built from it. Gaining a first enter-frame listener
 * or losing the last one is passed on to the shared frame registry.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Container.h"
#include "engine/display/FrameListeners.h"
#include "engine/display/Stage.h"
#include "engine/render/RenderState.h"

namespace engine {

DisplayObject::~DisplayObject() {
  // The registry holds raw pointers and destroying the listener map does not call
  // listeningChanged(), so an object still listening must leave here.
  if (hasEventListener(events::kEnterFrame)) frameListenerLeft(this);
}

void DisplayObject::listeningChanged(const std::string& type, bool listening) {
  if (type != events::kEnterFrame) return;
  if (listening) {
    frameListenerJoined(this);
  } else {
    frameListenerLeft(this);
  }
}

void DisplayObject::setAlpha(double v) { alpha_ = std::clamp(v, 0.0, 1.0); }

Stage* DisplayObject::stage() const {
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* node = this;
  while (node->parent_) node = node->parent_;
  return node;
}

const Matrix& DisplayObject::updateMatrix() const {
  // Unturned objects (nearly all) need no trigonometry.
  const double cosR = rotation_ == 0 ? 1 : std::cos(rotation_), sinR = rotation_ == 0 ? 0 : std::sin(rotation_);
  Matrix& m = matrix_;
  m.a = scaleX_ * cosR;
  m.b = scaleX_ * sinR;
  m.c = -scaleY_ * sinR;
  m.d = scaleY_ * cosR;
  // Makes the pivot land on (x, y): unrotated, with x 100, pivotX 10 and scaleX 2, tx is 80 and
  // local x 10 maps to 2 * 10 + 80 = 100.
  m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
  m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
  onlyMoved_ = m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
  matrixValid_ = true;
  return m;
}

// Each parent's matrix is applied after those below it. The walk returns before adding the matrix
// of `space` itself, so the result is in its inner coordinates; with null the root's own matrix is
// included.
Matrix DisplayObject::transformationMatrixTo(const DisplayObject* space) const {
  if (space == this) return Matrix{};
  Matrix toRoot;
  for (const DisplayObject* node = this; node; node = node->parent_) {
    if (node == space) return toRoot;
    toRoot = toRoot.then(node->transformationMatrix());
  }
  if (!space) return toRoot;
  // `space` is not an ancestor: go through the common top-most ancestor.
  return toRoot.then(space->transformationMatrixTo(nullptr).inverted());
}

Point DisplayObject::localToGlobal(double lx, double ly) const {
  return transformationMatrixTo(nullptr).apply(lx, ly);
}

// If the combined matrix has a zero determinant, its inverse is all zeros and every point maps to
// (0, 0).
Point DisplayObject::globalToLocal(double gx, double gy) const {
  return transformationMatrixTo(nullptr).inverted().apply(gx, gy);
}

Rect DisplayObject::transformedBounds(const Rect& local, const DisplayObject* space) const {
  return transformationMatrixTo(space).transformRect(local);
}

Rect DisplayObject::boundsInParent() const { return bounds(parent_); }

void DisplayObject::setWidth(double v) {
  const double current = width();
  // Rescales by ratio: an unrotated object 50 wide at scaleX 0.5, set to 200, gets 0.5 * 4 = 2. At
  // width 0 there is no ratio, so the scale stays.
  if (current != 0) setScaleX(scaleX_ * (v / current));
}

void DisplayObject::setHeight(double v) {
  const double current = height();
  if (current != 0) setScaleY(scaleY_ * (v / current));
}

DisplayObject* DisplayObject::hitTest(double lx, double ly) {
  if (!visible_ || !touchable_) return nullptr;
  return bounds(this).contains(lx, ly) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool disposeIt) {
  if (parent_) parent_->removeChild(this);
  if (disposeIt) dispose();
}

void DisplayObject::dispose() { removeAllEventListeners(); }

bool DisplayObject::isDescendantOf(const DisplayObject* ancestor) const {
  for (const DisplayObject* node = this; node; node = node->parent_) {
    if (node == ancestor) return true;
  }
  return false;
}

void DisplayObject::dispatchEvent(Event& event) {
  if (!event.bubbles()) {
    EventDispatcher::dispatchEvent(event);
    return;
  }
  // The chain is fixed before anyone hears the event, so listeners that move
  // objects around do not change who hears it. Each link is held alive.
  std::vector<DisplayObject*> chain;
  std::vector<std::shared_ptr<DisplayObject>> keepAlive;
  for (DisplayObject* node = this; node; node = node->parent_) {
    chain.push_back(node);
    if (auto held = node->weak_from_this().lock()) keepAlive.push_back(std::move(held));
  }
  // Replaces any earlier target, unlike the base class, which keeps one already set.
  setTarget(event, this);
  for (DisplayObject* node : chain) {
    node->invokeListeners(event);
    if (event.propagationStopped()) break;
  }
}

RenderState RenderState::forChild(const DisplayObject& child) const {
  RenderState s = *this;
  placeChild(child, s);
  return s;
}

}  // namespace engine
