#include "engine/render/TextureUploads.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>

#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"
#include "engine/render/TilePool.h"

namespace engine::textureUploads {
namespace {

// Pictures of more than a megabyte of pixels go up in tiles.
constexpr size_t kLargeBytes = size_t{1} << 20;

struct Upload {
  std::weak_ptr<TextureStorage> storage;
  std::shared_ptr<const std::vector<uint8_t>> pixels;
  size_t nextTile = 0;
};

bool gSpread = false;
std::deque<Upload> gUploads;

// The tile's rows of the picture, one after another as the GPU takes them.
const uint8_t* tilePixels(const Upload& upload, const TextureStorage::Tile& tile, int pictureWidth) {
  const uint8_t* first = upload.pixels->data() + (static_cast<size_t>(tile.y) * pictureWidth + tile.x) * 4;
  if (tile.width == pictureWidth) return first;  // whole rows already follow one another
  static std::vector<uint8_t> rows;
  const size_t rowBytes = size_t{4} * tile.width;
  rows.resize(rowBytes * tile.height);
  for (int row = 0; row < tile.height; ++row) {
    std::memcpy(rows.data() + row * rowBytes, first + static_cast<size_t>(row) * pictureWidth * 4, rowBytes);
  }
  return rows.data();
}

// Sends the next tile of the picture; true when its last tile has gone.
bool sendTile(Upload& upload) {
  const auto storage = upload.storage.lock();
  if (!storage || storage->disposed()) return true;
  const TextureStorage::Tile& tile = storage->tiles()[upload.nextTile];
  const uint8_t* pixels = tilePixels(upload, tile, storage->pixelWidth());
  unsigned id = tilePool::take(tile.width, tile.height);
  Texture::timed([&] {
    if (id == 0) {
      id = gpu::createTexture(tile.width, tile.height, pixels);
      return;
    }
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, tile.width, tile.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    gpu::pixelsChanged(id);
  });
  storage->setTileGlId(upload.nextTile, id);
  if (++upload.nextTile < storage->tiles().size()) return false;
  storage->setUploading(false);
  return true;
}

}  // namespace

void setSpreadOverFrames(bool spread) { gSpread = spread; }
bool spreadOverFrames() { return gSpread; }

bool isLarge(int pixelWidth, int pixelHeight) {
  return static_cast<size_t>(pixelWidth) * pixelHeight * 4 > kLargeBytes;
}

void queue(const std::shared_ptr<TextureStorage>& storage, std::shared_ptr<const std::vector<uint8_t>> pixels) {
  storage->setUploading(true);
  gUploads.push_back({storage, std::move(pixels), 0});
}

void send(double budgetMs) {
  const auto start = std::chrono::steady_clock::now();
  double spent = 0, lastTile = 0;
  // Another tile only when one more like the last still fits in the budget.
  while (!gUploads.empty() && (spent == 0 || spent + lastTile <= budgetMs)) {
    if (sendTile(gUploads.front())) gUploads.pop_front();
    const double now = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    lastTile = now - spent;
    spent = now;
  }
}

void finish(const TextureStorage& storage) {
  for (auto it = gUploads.begin(); it != gUploads.end(); ++it) {
    if (it->storage.lock().get() != &storage) continue;
    while (!sendTile(*it)) {
    }
    gUploads.erase(it);
    return;
  }
}

bool pending() { return !gUploads.empty(); }

}  // namespace engine::textureUploads
