#pragma once
#include <cstdint>
#include <optional>

#include "engine/geom/Matrix.h"
#include "engine/render/BlendMode.h"

namespace engine {

class DisplayObject;

// What a parent hands down to a child while drawing: where the child's
// coordinates land in target pixels, the combined alpha, the blend mode in
// force and the clip rectangle (whole target pixels) if any.
struct RenderState {
  Matrix toTarget;
  double alpha = 1;
  BlendMode blendMode = BlendMode::Normal;

  const std::optional<Rect>& clip() const { return clip_; }
  void setClip(const std::optional<Rect>& clip) {
    static uint64_t lastSerial = 0;
    clip_ = clip;
    clipSerial_ = ++lastSerial;
  }
  // Two states with the same serial have the same clip: every setClip gives a
  // new one and a copy keeps it, so the painter can tell that a quad's clip is
  // its batch's without comparing rectangles.
  uint64_t clipSerial() const { return clipSerial_; }

  // The state for a child of the object this state belongs to.
  RenderState forChild(const DisplayObject& child) const;
  // Turns `out`, a copy of this state, into the state for `child`: only the
  // parts a child changes are written (a container draws all its children
  // through one such copy).
  void placeChild(const DisplayObject& child, RenderState& out) const;

 private:
  std::optional<Rect> clip_;
  uint64_t clipSerial_ = 0;
};

}  // namespace engine
