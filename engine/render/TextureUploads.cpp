#include "engine/render/TextureUploads.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <deque>

#include "engine/render/Texture.h"

namespace engine::textureUploads {
namespace {

// About a megabyte of pixels a band: a few milliseconds on a software GL.
constexpr size_t kBandBytes = size_t{1} << 20;

struct Upload {
  std::weak_ptr<TextureStorage> storage;
  std::shared_ptr<const std::vector<uint8_t>> pixels;
  int nextRow = 0;
};

bool gSpread = false;
std::deque<Upload> gUploads;

int bandRows(int pixelWidth) { return std::max<int>(1, static_cast<int>(kBandBytes / (size_t{4} * pixelWidth))); }

// Sends the next band of the picture; true when its last row has gone.
bool sendBand(Upload& upload) {
  const auto storage = upload.storage.lock();
  if (!storage || storage->disposed()) return true;
  const int width = storage->pixelWidth();
  const int rows = std::min(bandRows(width), storage->pixelHeight() - upload.nextRow);
  const uint8_t* first = upload.pixels->data() + static_cast<size_t>(upload.nextRow) * width * 4;
  Texture::timed([&] {
    glBindTexture(GL_TEXTURE_2D, storage->glId());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, upload.nextRow, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, first);
  });
  upload.nextRow += rows;
  if (upload.nextRow < storage->pixelHeight()) return false;
  storage->setUploading(false);
  return true;
}

}  // namespace

void setSpreadOverFrames(bool spread) { gSpread = spread; }
bool spreadOverFrames() { return gSpread; }

bool isLarge(int pixelWidth, int pixelHeight) {
  return static_cast<size_t>(pixelWidth) * pixelHeight * 4 > kBandBytes;
}

void queue(const std::shared_ptr<TextureStorage>& storage, std::shared_ptr<const std::vector<uint8_t>> pixels) {
  storage->setUploading(true);
  gUploads.push_back({storage, std::move(pixels), 0});
}

void send(double budgetMs) {
  const auto start = std::chrono::steady_clock::now();
  do {
    if (gUploads.empty()) return;
    if (sendBand(gUploads.front())) gUploads.pop_front();
  } while (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() < budgetMs);
}

void finish(const TextureStorage& storage) {
  for (auto it = gUploads.begin(); it != gUploads.end(); ++it) {
    if (it->storage.lock().get() != &storage) continue;
    while (!sendBand(*it)) {
    }
    gUploads.erase(it);
    return;
  }
}

bool pending() { return !gUploads.empty(); }

}  // namespace engine::textureUploads
