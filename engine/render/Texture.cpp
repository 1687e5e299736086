#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <vector>

#include "engine/render/Gpu.h"

namespace engine {
namespace {
int gLiveCount = 0;
size_t gLiveBytes = 0;

// Colours multiplied by alpha, rounded. Opaque pixels (most of a picture)
// keep their colour and clear ones become zero, so only the edges are worked.
std::vector<uint8_t> premultiplied(const Bitmap& bitmap) {
  std::vector<uint8_t> out(bitmap.pixels());
  for (size_t i = 0; i < out.size(); i += 4) {
    const unsigned a = out[i + 3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c) out[i + c] = static_cast<uint8_t>((out[i + c] * a + 127) / 255);
  }
  return out;
}

}  // namespace

TextureStorage::TextureStorage(int pixelWidth, int pixelHeight, double scale, unsigned glId)
    : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), scale_(scale > 0 ? scale : 1), glId_(glId) {
  ++gLiveCount;
  gLiveBytes += static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4;
}

TextureStorage::~TextureStorage() { dispose(); }

void TextureStorage::dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (glId_ != 0 && gpu::available()) {
    GLuint id = glId_;
    glDeleteTextures(1, &id);
  }
  glId_ = 0;
  --gLiveCount;
  gLiveBytes -= static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4;
}

int TextureStorage::liveCount() { return gLiveCount; }
size_t TextureStorage::liveBytes() { return gLiveBytes; }

namespace {
// A region of a storage block in its 0..1 texture coordinates.
Rect uvOf(const TextureStorage& storage, const Rect& region) {
  const double w = storage.pixelWidth() / storage.scale();
  const double h = storage.pixelHeight() / storage.scale();
  if (w <= 0 || h <= 0) return {};
  return {region.x / w, region.y / h, region.width / w, region.height / h};
}
}  // namespace

Texture::Texture(std::shared_ptr<TextureStorage> storage, Rect region, std::optional<Rect> frame, bool owns)
    : storage_(std::move(storage)), region_(region), frame_(frame), uv_(uvOf(*storage_, region_)), ownsStorage_(owns) {}

std::shared_ptr<Texture> Texture::fromStorage(std::shared_ptr<TextureStorage> storage) {
  const double s = storage->scale();
  Rect whole{0, 0, storage->pixelWidth() / s, storage->pixelHeight() / s};
  return std::shared_ptr<Texture>(new Texture(std::move(storage), whole, std::nullopt, true));
}

std::shared_ptr<Texture> Texture::fromBitmap(const Bitmap& bitmap, double scale) {
  unsigned id = 0;
  if (gpu::available() && !bitmap.empty()) {
    id = gpu::createTexture(bitmap.width(), bitmap.height(), premultiplied(bitmap).data());
  }
  return fromStorage(std::make_shared<TextureStorage>(bitmap.width(), bitmap.height(), scale, id));
}

std::shared_ptr<Texture> Texture::empty(int pixelWidth, int pixelHeight, double scale) {
  return fromStorage(std::make_shared<TextureStorage>(pixelWidth, pixelHeight, scale, 0));
}

std::shared_ptr<Texture> Texture::subTexture(const std::shared_ptr<Texture>& parent, const Rect& region,
                                             std::optional<Rect> frame) {
  Rect inStorage{parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
  return std::shared_ptr<Texture>(new Texture(parent->storage_, inStorage, frame, false));
}

void Texture::dispose() {
  if (ownsStorage_) storage_->dispose();
}

}  // namespace engine
