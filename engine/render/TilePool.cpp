/*
 * Keeps the GL textures of freed tiles in a flat list and hands them out again by exact size.
 * giveBack passes ownership of a texture id to the list and take passes it back to the caller,
 * while gKeptBytes follows along.
 */
#include "engine/render/TilePool.h"

#include <vector>

#include "engine/render/Gpu.h"

namespace engine::tilePool {
namespace {

struct Kept {
  unsigned glId;
  int width, height;
};

std::vector<Kept> gKept;
size_t gKeptBytes = 0;

size_t bytesOf(int width, int height) { return static_cast<size_t>(width) * height * 4; }

void erase(size_t index) {
  // Comes before the removal, because the size is read from the entry itself.
  gKeptBytes -= bytesOf(gKept[index].width, gKept[index].height);
  gKept.erase(gKept.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

unsigned take(int width, int height) {
  for (size_t i = 0; i < gKept.size(); ++i) {
    if (gKept[i].width != width || gKept[i].height != height) continue;
    const unsigned glId = gKept[i].glId;
    erase(i);
    return glId;
  }
  return 0;
}

void giveBack(unsigned glId, int width, int height) {
  if (glId == 0) return;
  // The limit itself may be reached: sixteen 1024 x 1024 tiles of 4 MiB fill the 64 MiB, and a
  // seventeenth is deleted at once.
  if (gKeptBytes + bytesOf(width, height) > kMostBytes) return gpu::deleteTexture(glId);
  gKept.push_back({glId, width, height});
  gKeptBytes += bytesOf(width, height);
}

void clear() {
  for (const Kept& kept : gKept) gpu::deleteTexture(kept.glId);
  gKept.clear();
  gKeptBytes = 0;
}

size_t keptBytes() { return gKeptBytes; }

}  // namespace engine::tilePool
