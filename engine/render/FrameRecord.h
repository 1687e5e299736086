#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

// What one frame sent to the GPU, batch by batch in drawing order: the
// texture, blend mode and clip of each batch with the corners of its quads.
// Two records compared tell which parts of the screen can show other pixels,
// and a record sent again draws the frame again without walking the scene.
class FrameRecord {
 public:
  // A batch as the painter sends it (four corners a quad); its corners follow
  // the batch before in the painter's room, handed over by takeCorners().
  void add(unsigned glTexture, BlendMode blend, const std::optional<Rect>& clip, bool tinted, size_t vertexCount);
  // The painter wrote every batch's corners straight into `room`, one batch
  // after another from its start: the record keeps that room and hands back
  // its own, so a frame's corners are never copied.
  void takeCorners(std::vector<Painter::Vertex>& room);
  void clear();
  size_t quadCount() const { return quadBatch_.size(); }

  // The rectangles of the target (whole pixels, rows from the top, inside
  // `width` x `height`) where this frame can differ from `before`: the old and
  // the new place of every quad that changed, moved, came or went, and of
  // every quad that shows a texture whose pixels changed. Nothing differs
  // anywhere else, as every other pixel is covered by the same quads, drawn
  // in the same order.
  std::vector<Rect> changesFrom(const FrameRecord& before, const std::vector<unsigned>& changedTextures, int width,
                                int height) const;
  // Every batch that can touch `area` (target pixels) to the painter again,
  // in the order it was drawn. The others would draw nothing there, and each
  // batch costs the GL driver alike however little of it is kept.
  void sendTo(Painter& painter, const Rect& area) const;

 private:
  struct Batch {
    unsigned texture;
    BlendMode blend;
    std::optional<Rect> clip;
    bool tinted;
    size_t firstVertex, vertexCount;
  };
  // Quad `i` here and quad `j` of `other` are drawn alike.
  bool same(size_t i, const FrameRecord& other, size_t j) const;
  // The pixels quad `i` can touch: its corners' box, inside its clip.
  Rect pixelsOf(size_t i) const;
  // Whether some quad of `batch` can touch `area`.
  bool meets(const Batch& batch, const Rect& area) const;
  std::vector<Batch> batches_;
  std::vector<Painter::Vertex> vertices_;  // every quad's four corners, batch after batch, then spare room
  std::vector<uint32_t> quadBatch_;        // the batch of each quad
};

}  // namespace engine
