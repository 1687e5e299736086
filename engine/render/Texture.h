#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/bitmap/Bitmap.h"
#include "engine/geom/Rect.h"

namespace engine {

// One block of GPU picture memory. Pixels are premultiplied by alpha on the
// GPU; no mipmaps. Its logical size is its pixel size divided by its scale
// factor. A large picture is held in tiles, each a GL texture of its own
// (one made on the GPU in one go stays short enough not to stall a frame).
// Freeing is safe twice.
class TextureStorage {
 public:
  // One part of a tiled picture, in its pixels; its GL texture (0 until sent).
  struct Tile {
    int x, y, width, height;
    unsigned glId = 0;
  };

  TextureStorage(int pixelWidth, int pixelHeight, double scale, unsigned glId);
  // A picture in tiles of at most `side` pixels a side, none on the GPU yet.
  struct InTiles {
    int side;
  };
  TextureStorage(int pixelWidth, int pixelHeight, double scale, InTiles tiles);
  ~TextureStorage();
  TextureStorage(const TextureStorage&) = delete;
  TextureStorage& operator=(const TextureStorage&) = delete;

  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  double scale() const { return scale_; }
  // The GL texture of an untiled picture (0 when tiled or without a GPU).
  unsigned glId() const { return glId_; }
  bool tiled() const { return !tiles_.empty(); }
  const std::vector<Tile>& tiles() const { return tiles_; }
  void setTileGlId(size_t tile, unsigned glId) { tiles_[tile].glId = glId; }
  bool disposed() const { return disposed_; }
  void dispose();
  // Some of its rows are still on their way to the GPU (TextureUploads.h).
  bool uploading() const { return uploading_; }
  void setUploading(bool uploading) { uploading_ = uploading; }

  // Storage not yet freed, and its pixel bytes, across the process (tests
  // check that a page gives back what it took).
  static int liveCount();

 private:
  int pixelWidth_, pixelHeight_;
  double scale_;
  unsigned glId_;
  std::vector<Tile> tiles_;
  bool disposed_ = false;
  bool uploading_ = false;
};

// A picture to draw: a region of some storage, in logical units, optionally
// trimmed (the frame is the untrimmed box; the region is drawn at
// (-frame.x, -frame.y) inside it).
class Texture {
 public:
  // Uploads a bitmap, premultiplied on the way unless it is already; a large
  // one goes up in tiles over the next frames while uploads are spread
  // (TextureUploads.h), keeping a premultiplied bitmap's own pixels, not a
  // copy, until its last tile is sent. Without a GPU the texture keeps only
  // its size.
  static std::shared_ptr<Texture> fromBitmap(const Bitmap& bitmap, double scale = 1);
  // A texture that holds only its size, with no GPU memory.
  static std::shared_ptr<Texture> empty(int pixelWidth, int pixelHeight, double scale = 1);
  // The whole of a storage block.
  static std::shared_ptr<Texture> fromStorage(std::shared_ptr<TextureStorage> storage);
  // A part of another texture; `region` is in the parent's logical units.
  static std::shared_ptr<Texture> subTexture(const std::shared_ptr<Texture>& parent, const Rect& region,
                                             std::optional<Rect> frame = std::nullopt);

  // The size the picture takes on screen: the frame's when trimmed.
  double width() const { return frame_ ? frame_->width : region_.width; }
  double height() const { return frame_ ? frame_->height : region_.height; }
  const Rect& region() const { return region_; }
  const std::optional<Rect>& frame() const { return frame_; }
  // The rectangle its pixels cover inside its box (offset for trimmed frames).
  const Rect& drawnRect() const { return drawnRect_; }
  double scale() const { return storage_->scale(); }
  const TextureStorage& storage() const { return *storage_; }
  bool disposed() const { return storage_->disposed(); }
  // The region in 0..1 texture coordinates of the storage.
  const Rect& uvRect() const { return uv_; }
  // The same as the GPU takes it: left, top, right and bottom.
  struct UvBox {
    float u0, v0, u1, v1;
  };
  const UvBox& uvBox() const { return uvBox_; }

  // The longest single upload to the GPU so far, in milliseconds of the
  // uploading thread's CPU time (the benchmarks print it), and back to none.
  static double longestUploadMs();
  static void resetLongestUpload();
  // Runs one upload to the GPU, timed for longestUploadMs().
  static void timed(const std::function<void()>& upload);

  // Frees the storage if this texture owns it (sub-textures leave it to their
  // owner). Safe twice.
  void dispose();

 private:
  Texture(std::shared_ptr<TextureStorage> storage, Rect region, std::optional<Rect> frame, bool owns);
  std::shared_ptr<TextureStorage> storage_;
  Rect region_;
  std::optional<Rect> frame_;
  Rect drawnRect_;
  Rect uv_;
  UvBox uvBox_;
  bool ownsStorage_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
