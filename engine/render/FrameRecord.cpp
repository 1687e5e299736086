#include "engine/render/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/DamageAreas.h"

namespace engine {

void FrameRecord::add(unsigned glTexture, BlendMode blend, const std::optional<Rect>& clip,
                      const Painter::Vertex* vertices, size_t vertexCount) {
  for (size_t first = 0; first + 4 <= vertexCount; first += 4) {
    Quad& quad = quads_.emplace_back(Quad{glTexture, blend, clip, {}});
    std::copy_n(vertices + first, 4, quad.corners);
  }
}

void FrameRecord::clear() { quads_.clear(); }

bool FrameRecord::same(const Quad& a, const Quad& b) {
  return a.texture == b.texture && a.blend == b.blend && a.clip == b.clip &&
         std::memcmp(a.corners, b.corners, sizeof a.corners) == 0;
}

Rect FrameRecord::pixelsOf(const Quad& quad) {
  float left = quad.corners[0].x, right = left, top = quad.corners[0].y, bottom = top;
  for (const Painter::Vertex& corner : quad.corners) {
    left = std::min(left, corner.x), right = std::max(right, corner.x);
    top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
  }
  const double x = std::floor(left), y = std::floor(top);
  const Rect box{x, y, std::ceil(right) - x, std::ceil(bottom) - y};
  return quad.clip ? box.intersection(*quad.clip) : box;
}

std::vector<Rect> FrameRecord::changesFrom(const FrameRecord& before, const std::vector<unsigned>& changedTextures,
                                           int width, int height) const {
  const std::vector<Quad>& now = quads_;
  const std::vector<Quad>& then = before.quads_;
  DamageAreas damage(width, height);
  // The quads alike at both ends stay; in between, quads are paired by place
  // when as many are drawn as before (something moved or changed), and all of
  // them count when some came or went.
  const size_t shorter = std::min(now.size(), then.size());
  size_t head = 0, tail = 0;
  while (head < shorter && same(now[head], then[head])) ++head;
  while (tail < shorter - head && same(now[now.size() - 1 - tail], then[then.size() - 1 - tail])) ++tail;
  const bool paired = now.size() == then.size();
  for (size_t i = head; i < now.size() - tail; ++i) {
    if (!paired || !same(now[i], then[i])) damage.add(pixelsOf(now[i]));
  }
  for (size_t i = head; i < then.size() - tail; ++i) {
    if (!paired || !same(now[i], then[i])) damage.add(pixelsOf(then[i]));
  }
  if (!changedTextures.empty()) {
    const auto showsChanged = [&](const Quad& quad) {
      return std::find(changedTextures.begin(), changedTextures.end(), quad.texture) != changedTextures.end();
    };
    for (const Quad& quad : now) {
      if (showsChanged(quad)) damage.add(pixelsOf(quad));
    }
  }
  return damage.areas();
}

}  // namespace engine
