#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/RenderState.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace engine {

class DisplayObject;
class FrameRecord;

// The one batched quad renderer. Quads are collected and sent to the GPU in
// one draw call for as long as they share texture storage, blend mode and
// clip rectangle; anything else starts a new call.
class Painter {
 public:
  // One corner of a quad as the GPU receives it, in target pixels.
  struct Vertex {
    float x, y, u, v;
    uint32_t rgba;  // bytes red, green, blue, alpha in memory order
  };

  Painter();
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Starts drawing into a target; unless `clear` is false, first clears the
  // whole target to `clearArgb`.
  void begin(const RenderTarget& target, uint32_t clearArgb = 0xFF000000, bool clear = true);
  // The state that maps stage coordinates into the target's viewport.
  RenderState stageState() const;
  // Draws a rectangle of the object's own coordinates, textured (null: a solid
  // colour) and tinted by `rgb` at the state's alpha.
  void drawQuad(const RenderState& state, const Rect& local, const Texture* texture, uint32_t rgb = 0xFFFFFF);
  // Draws a texture over its own drawn rectangle, as an image does. The path
  // of nearly every sprite: an unturned quad that continues the batch is added
  // right here, anything else goes through drawQuad.
  // A picture as loaded (tints are baked into its pixels at load).
  void drawTexture(const RenderState& state, const Texture& texture) {
    const TextureStorage& storage = texture.storage();
    const Matrix& m = state.toTarget;
    if (storage.glId() != 0 && !storage.uploading() && continuesBatch(storage.glId(), state) && m.b == 0 &&
        m.c == 0) {
      return addUnturnedQuad(m, edgesOf(texture.drawnRect()), texture.uvBox(), colourOf(0xFFFFFF, state.alpha));
    }
    drawQuad(state, texture.drawnRect(), &texture);
  }
  // Sends what is collected and ends drawing into the target.
  void finish();
  // Sends the collected quads now (before the caller changes GL state itself).
  void flush();
  // Sends a batch collected before (a frame's record drawn again) as it was:
  // its texture, blend mode, clip, program and corners.
  void sendBatch(unsigned glTexture, BlendMode blend, const std::optional<Rect>& clip, bool tinted,
                 const Vertex* vertices, size_t vertexCount);

  // With sending off, batches are built and counted exactly as before but
  // nothing reaches the GL driver: benchmarks weigh the engine's own work
  // apart from the driver's.
  void setSending(bool on) { sending_ = on; }
  bool sending() const { return sending_; }
  // Every batch ends up in `record` too (null: none), whether sent or not;
  // finish() hands the record the corners of all of them.
  void setRecord(FrameRecord* record) { record_ = record; }

  // Draw calls since the last reset.
  int drawCalls() const { return drawCalls_; }
  void resetDrawCalls() { drawCalls_ = 0; }
  const RenderTarget& target() const { return target_; }

 private:
  static constexpr size_t kMaxQuadsPerCall = 16383;  // 16-bit indices
  static constexpr size_t kFirstRoom = 4096;          // corners
  // The colour of a vertex: `rgb` premultiplied by `alpha` (the last one
  // asked for is kept, as runs of quads share it).
  uint32_t colourOf(uint32_t rgb, double alpha) {
    if (rgb != colourRgb_ || alpha != colourAlpha_) packColour(rgb, alpha);
    return colour_;
  }
  void packColour(uint32_t rgb, double alpha);
  // A quad's sides in the object's own coordinates.
  struct Edges {
    double left, top, right, bottom;
  };
  static Edges edgesOf(const Rect& r) { return {r.x, r.y, r.right(), r.bottom()}; }
  // A picture held in tiles: one quad for each tile the picture's region covers.
  void drawTiles(const RenderState& state, const Edges& local, const Texture& texture, uint32_t rgb);
  // One quad of one GL texture into the batch, starting a new batch when it
  // cannot join the collected one.
  [[gnu::always_inline]] inline void addQuad(const RenderState& state, const Edges& local, unsigned glTexture,
                                             const Texture::UvBox& uv, uint32_t rgb);
  // A quad of this texture and state can join the collected batch.
  bool continuesBatch(unsigned glTexture, const RenderState& state) const {
    return vertexCount_ > 0 && vertexCount_ < kMaxQuadsPerCall * 4 && glTexture == batchTexture_ &&
           state.blendMode == batchBlend_ && (state.clipSerial() == batchClipSerial_ || state.clip() == batchClip_);
  }
  // Sends the collected batch and starts one with this texture and state.
  void startBatch(unsigned glTexture, const RenderState& state);
  // Room for one more quad's four corners in the batch, all of this colour.
  Vertex* nextQuad(uint32_t colour) {
    if (colour != kUntinted) batchTinted_ = true;
    if (batchFirst_ + vertexCount_ + 4 > vertices_.size()) growVertices();
    Vertex* quad = vertices_.data() + batchFirst_ + vertexCount_;
    vertexCount_ += 4;
    return quad;
  }
  void growVertices();
  // A quad neither rotated nor skewed (nearly every one): each corner's x
  // depends on its column only and its y on its row only, so two of each are
  // enough.
  void addUnturnedQuad(const Matrix& m, const Edges& local, const Texture::UvBox& uv, uint32_t colour) {
    const float x0 = static_cast<float>(m.a * local.left + m.tx), x1 = static_cast<float>(m.a * local.right + m.tx);
    const float y0 = static_cast<float>(m.d * local.top + m.ty), y1 = static_cast<float>(m.d * local.bottom + m.ty);
    Vertex* out = nextQuad(colour);
    out[0] = {x0, y0, uv.u0, uv.v0, colour};
    out[1] = {x1, y0, uv.u1, uv.v0, colour};
    out[2] = {x0, y1, uv.u0, uv.v1, colour};
    out[3] = {x1, y1, uv.u1, uv.v1, colour};
  }
  // A rotated or skewed quad: every corner from the full transform.
  void addTurnedQuad(const Matrix& m, const Edges& local, const Texture::UvBox& uv, uint32_t colour);
  // A shader program and where its uniforms are.
  struct Program {
    explicit Program(bool tinted);
    unsigned id;
    int size, flip;
    bool tinted;
  };
  // Switches to `program` unless it is in use.
  void use(const Program& program);
  void applyBlend(BlendMode mode);
  void applyClip(std::optional<Rect> clip);
  // The batch's corners to the GL driver, in one draw call with the batch's state.
  void send(const Vertex* vertices, size_t vertexCount);

  // A colour byte for byte opaque white: the picture as it is.
  static constexpr uint32_t kUntinted = 0xFFFFFFFF;
  // A batch all untinted is drawn by the plain program, any other by the tinted one.
  Program plain_, tinted_;
  const Program* inUse_ = nullptr;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned whiteTexture_ = 0;
  RenderTarget target_;
  // Room that only grows. The batch is the vertexCount_ corners from
  // batchFirst_: from the start, or while recording after the batches before
  // it, as they are kept for the record.
  std::vector<Vertex> vertices_;
  size_t batchFirst_ = 0;
  size_t vertexCount_ = 0;
  unsigned batchTexture_ = 0;
  BlendMode batchBlend_ = BlendMode::Normal;
  std::optional<Rect> batchClip_;
  uint64_t batchClipSerial_ = 0;
  bool batchTinted_ = false;  // a quad of the batch has a colour other than kUntinted
  int drawCalls_ = 0;
  bool sending_ = true;
  FrameRecord* record_ = nullptr;
  uint32_t colourRgb_ = 0xFFFFFF;
  double colourAlpha_ = 1;
  uint32_t colour_ = 0xFFFFFFFF;
};

}  // namespace engine
