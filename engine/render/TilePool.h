#pragma once
#include <cstddef>

namespace engine {

// The GL textures of freed picture tiles, kept for the next pictures' tiles
// of the same size: giving a texture new pixels of its own size costs a
// fraction of making a new one (on a software GL, most of that cost is the
// fresh memory), so a page's pictures go up faster after another page's
// went. At most a few tiles' worth is kept. Main thread only.
namespace tilePool {

// The most pixel bytes kept.
constexpr size_t kMostBytes = size_t{64} << 20;

// A kept texture of exactly this size, no longer kept; 0 when there is none.
unsigned take(int width, int height);
// Keeps a freed tile's texture, or deletes it when the pool is full.
void giveBack(unsigned glId, int width, int height);
// Deletes every kept texture (before the GL context goes).
void clear();
size_t keptBytes();

}  // namespace tilePool
}  // namespace engine
