#pragma once
#include <optional>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

// What one frame sent to the GPU, quad by quad in drawing order: the corners
// of each quad with the texture, blend mode and clip it was drawn with. Two
// records compared tell which parts of the screen can show other pixels.
class FrameRecord {
 public:
  // A batch as the painter sends it (four corners a quad).
  void add(unsigned glTexture, BlendMode blend, const std::optional<Rect>& clip, const Painter::Vertex* vertices,
           size_t vertexCount);
  void clear();
  size_t quadCount() const { return quads_.size(); }

  // The rectangles of the target (whole pixels, rows from the top, inside
  // `width` x `height`) where this frame can differ from `before`: the old and
  // the new place of every quad that changed, moved, came or went, and of
  // every quad that shows a texture whose pixels changed. Nothing differs
  // anywhere else, as every other pixel is covered by the same quads, drawn
  // in the same order.
  std::vector<Rect> changesFrom(const FrameRecord& before, const std::vector<unsigned>& changedTextures, int width,
                                int height) const;

 private:
  struct Quad {
    unsigned texture;
    BlendMode blend;
    std::optional<Rect> clip;
    Painter::Vertex corners[4];
  };
  static bool same(const Quad& a, const Quad& b);
  // The pixels a quad can touch: its corners' box, inside its clip.
  static Rect pixelsOf(const Quad& quad);
  std::vector<Quad> quads_;
};

}  // namespace engine
