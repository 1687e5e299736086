#include "engine/render/FrameRecord.h"

#include <algorithm>
#include <cstring>

#include "engine/render/DamageAreas.h"

namespace engine {
namespace {
// The whole pixel at or below (at or above) a corner, without the C library's
// rounding calls (one per corner edge of every quad of every frame). Corners
// far off the target are held a billion pixels out, which the target cuts
// away anyway.
int heldOut(float v) { return static_cast<int>(v > -1e9f ? (v < 1e9f ? v : 1e9f) : -1e9f); }
double pixelBelow(float v) {
  const int whole = heldOut(v);
  return whole > v ? whole - 1 : whole;
}
double pixelAbove(float v) {
  const int whole = heldOut(v);
  return whole < v ? whole + 1 : whole;
}
}  // namespace

void FrameRecord::add(unsigned glTexture, BlendMode blend, const std::optional<Rect>& clip, bool tinted,
                      size_t vertexCount) {
  const size_t quads = vertexCount / 4;
  if (quads == 0) return;
  const size_t first = batches_.empty() ? 0 : batches_.back().firstVertex + batches_.back().vertexCount;
  batches_.push_back(Batch{glTexture, blend, clip, tinted, first, quads * 4});
  quadBatch_.insert(quadBatch_.end(), quads, static_cast<uint32_t>(batches_.size() - 1));
}

void FrameRecord::takeCorners(std::vector<Painter::Vertex>& room) { std::swap(vertices_, room); }

void FrameRecord::clear() {
  batches_.clear();
  quadBatch_.clear();
}

bool FrameRecord::same(size_t i, const FrameRecord& other, size_t j) const {
  // The corners first: they tell most changes apart without reading the batches.
  if (std::memcmp(&vertices_[i * 4], &other.vertices_[j * 4], 4 * sizeof(Painter::Vertex)) != 0) return false;
  const Batch& a = batches_[quadBatch_[i]];
  const Batch& b = other.batches_[other.quadBatch_[j]];
  return a.texture == b.texture && a.blend == b.blend && a.clip == b.clip;
}

Rect FrameRecord::pixelsOf(size_t i) const {
  const Painter::Vertex* corners = &vertices_[i * 4];
  float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (int c = 1; c < 4; ++c) {
    left = std::min(left, corners[c].x), right = std::max(right, corners[c].x);
    top = std::min(top, corners[c].y), bottom = std::max(bottom, corners[c].y);
  }
  const double x = pixelBelow(left), y = pixelBelow(top);
  const Rect box{x, y, pixelAbove(right) - x, pixelAbove(bottom) - y};
  const std::optional<Rect>& clip = batches_[quadBatch_[i]].clip;
  return clip ? box.intersection(*clip) : box;
}

std::vector<Rect> FrameRecord::changesFrom(const FrameRecord& before, const std::vector<unsigned>& changedTextures,
                                           int width, int height) const {
  const size_t now = quadCount(), then = before.quadCount();
  DamageAreas damage(width, height);
  // The quads alike at both ends stay; in between, quads are paired by place
  // when as many are drawn as before (something moved or changed), and all of
  // them count when some came or went.
  const size_t shorter = std::min(now, then);
  size_t head = 0, tail = 0;
  while (head < shorter && same(head, before, head)) ++head;
  while (tail < shorter - head && same(now - 1 - tail, before, then - 1 - tail)) ++tail;
  const bool paired = now == then;
  for (size_t i = head; i < now - tail && !damage.whole(); ++i) {
    if (!paired || !same(i, before, i)) damage.add(pixelsOf(i));
  }
  for (size_t i = head; i < then - tail && !damage.whole(); ++i) {
    if (!paired || !same(i, before, i)) damage.add(before.pixelsOf(i));
  }
  if (!changedTextures.empty()) {
    for (size_t i = 0; i < now && !damage.whole(); ++i) {
      const unsigned texture = batches_[quadBatch_[i]].texture;
      if (std::find(changedTextures.begin(), changedTextures.end(), texture) != changedTextures.end()) {
        damage.add(pixelsOf(i));
      }
    }
  }
  return damage.areas();
}

bool FrameRecord::meets(const Batch& batch, const Rect& area) const {
  for (size_t i = batch.firstVertex / 4; i < (batch.firstVertex + batch.vertexCount) / 4; ++i) {
    if (!pixelsOf(i).intersection(area).empty()) return true;
  }
  return false;
}

void FrameRecord::sendTo(Painter& painter, const Rect& area) const {
  for (const Batch& batch : batches_) {
    if (!meets(batch, area)) continue;
    painter.sendBatch(batch.texture, batch.blend, batch.clip, batch.tinted, &vertices_[batch.firstVertex],
                      batch.vertexCount);
  }
}

}  // namespace engine
