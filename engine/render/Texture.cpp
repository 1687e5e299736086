/*
 * Holds pictures in GPU memory and the regions of them that are drawn. Textures share a storage
 * block through a shared pointer, and the one made over the whole block owns the right to free it
 * early. A bitmap becomes a block with only a size, with one GL texture, or with tiles that the
 * upload queue fills later.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/render/Gpu.h"
#include "engine/render/TilePool.h"
#include "engine/render/TextureUploads.h"

namespace engine {
namespace {
// Both constructors raise it once, as the tiled one delegates to the other, and dispose() lowers
// it once.
int gLiveCount = 0;
double gLongestUploadMs = 0;

// This thread's CPU time: an upload preempted by other work is not charged for the wait.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

TextureStorage::TextureStorage(int pixelWidth, int pixelHeight, double scale, unsigned glId)
    : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), scale_(scale > 0 ? scale : 1), glId_(glId) {
  ++gLiveCount;
}

// Tiles run row by row, the last ones cut to fit: 2500 pixels wide with side 1024 gives widths
// 1024, 1024 and 452. A side below 1 would keep the loops from advancing, hence the minimum.
TextureStorage::TextureStorage(int pixelWidth, int pixelHeight, double scale, InTiles tiles)
    : TextureStorage(pixelWidth, pixelHeight, scale, 0u) {
  const int side = std::max(1, tiles.side);
  for (int y = 0; y < pixelHeight; y += side) {
    for (int x = 0; x < pixelWidth; x += side) {
      tiles_.push_back({x, y, std::min(side, pixelWidth - x), std::min(side, pixelHeight - y)});
    }
  }
}

TextureStorage::~TextureStorage() { dispose(); }

// Runs from the owning texture or from the destructor, whichever comes first; the flag makes the
// second call do nothing. It also tells the upload queue to drop tiles still waiting.
void TextureStorage::dispose() {
  if (disposed_) return;
  disposed_ = true;
  gpu::deleteTexture(glId_);
  glId_ = 0;
  for (Tile& tile : tiles_) {
    if (gpu::available()) tilePool::giveBack(tile.glId, tile.width, tile.height);
    tile.glId = 0;
  }
  --gLiveCount;
}

int TextureStorage::liveCount() { return gLiveCount; }
double Texture::longestUploadMs() { return gLongestUploadMs; }

void Texture::timed(const std::function<void()>& upload) {
  const double start = threadCpuMs();
  upload();
  gLongestUploadMs = std::max(gLongestUploadMs, threadCpuMs() - start);
}
void Texture::resetLongestUpload() { gLongestUploadMs = 0; }

namespace {
// A region of a storage block in its 0..1 texture coordinates.
Rect uvOf(const TextureStorage& storage, const Rect& region) {
  // Regions are in logical units, so the size is too: 200 pixels at scale 2 are 100 units, and a
  // region at x 25, 50 wide, gives 0.25 and 0.5. An empty block gives an empty rectangle instead
  // of dividing by zero.
  const double w = storage.pixelWidth() / storage.scale();
  const double h = storage.pixelHeight() / storage.scale();
  if (w <= 0 || h <= 0) return {};
  return {region.x / w, region.y / h, region.width / w, region.height / h};
}
}  // namespace

// Members are set in the order they are declared: uv_ needs storage_ and region_, and uvBox_ needs
// uv_. A frame x of -3 puts the pixels 3 units into the box.
Texture::Texture(std::shared_ptr<TextureStorage> storage, Rect region, std::optional<Rect> frame, bool owns)
    : storage_(std::move(storage)),
      region_(region),
      frame_(frame),
      drawnRect_{frame ? -frame->x : 0, frame ? -frame->y : 0, region.width, region.height},
      uv_(uvOf(*storage_, region_)),
      uvBox_{static_cast<float>(uv_.x), static_cast<float>(uv_.y), static_cast<float>(uv_.right()),
             static_cast<float>(uv_.bottom())},
      ownsStorage_(owns) {}

std::shared_ptr<Texture> Texture::fromStorage(std::shared_ptr<TextureStorage> storage) {
  // The size is read before the storage is moved away.
  const double s = storage->scale();
  Rect whole{0, 0, storage->pixelWidth() / s, storage->pixelHeight() / s};
  return std::shared_ptr<Texture>(new Texture(std::move(storage), whole, std::nullopt, true));
}

std::shared_ptr<Texture> Texture::fromBitmap(const Bitmap& bitmap, double scale) {
  const int w = bitmap.width(), h = bitmap.height();
  if (!gpu::available() || bitmap.empty()) return fromStorage(std::make_shared<TextureStorage>(w, h, scale, 0));
  const auto pixels = bitmap.gpuPixels();
  // Tiles need both spreading on and more than 1 MiB of pixels: 512 x 512 is exactly that and
  // still goes up whole.
  if (!textureUploads::spreadOverFrames() || !textureUploads::isLarge(w, h)) {
    unsigned id = 0;
    timed([&] { id = gpu::createTexture(w, h, pixels->data()); });
    return fromStorage(std::make_shared<TextureStorage>(w, h, scale, id));
  }
  auto storage = std::make_shared<TextureStorage>(w, h, scale, TextureStorage::InTiles{textureUploads::kTileSize});
  // The queue holds the storage only weakly, so dropping the texture ends its upload.
  textureUploads::queue(storage, pixels);
  return fromStorage(std::move(storage));
}

std::shared_ptr<Texture> Texture::empty(int pixelWidth, int pixelHeight, double scale) {
  return fromStorage(std::make_shared<TextureStorage>(pixelWidth, pixelHeight, scale, 0));
}

std::shared_ptr<Texture> Texture::subTexture(const std::shared_ptr<Texture>& parent, const Rect& region,
                                             std::optional<Rect> frame) {
  // Parts of parts add up: a region at (5, 5) of a parent at (10, 20) starts at (15, 25) in the
  // storage. The parent's frame is not counted.
  Rect inStorage{parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
  return std::shared_ptr<Texture>(new Texture(parent->storage_, inStorage, frame, false));
}

void Texture::dispose() {
  // Freeing through the owner also empties every sub-texture on the same storage.
  if (ownsStorage_) storage_->dispose();
}

}  // namespace engine
