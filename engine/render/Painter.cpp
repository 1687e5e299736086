/*
 * Turns rectangles into corners in target pixels, gathers them into batches and draws each batch
 * with one GL call. A frame runs from begin() through the drawing calls to finish(); in between,
 * addQuad() appends to the current batch or has startBatch() flush it and open another. The batch
 * fields describe the corners still waiting, so they change only once those are flushed. While a
 * record is set, sent corners stay in the room behind batchFirst_, and finish() swaps the whole
 * room into the record.
 */
#include "engine/render/Painter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/Gpu.h"
#include "engine/render/TextureUploads.h"

namespace engine {
namespace {

// With TINTED, each vertex carries a colour that multiplies the picture;
// without, the picture is drawn as it is: the same pixels as an opaque white
// tint, with less of the driver's work per vertex.
const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
uniform vec2 uTargetSize;
uniform float uFlipY;
varying vec2 vTexCoord;
#ifdef TINTED
attribute vec4 aColor;
varying vec4 vColor;
#endif
void main() {
  vec2 ndc = aPosition / uTargetSize * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, ndc.y * uFlipY, 0.0, 1.0);
  vTexCoord = aTexCoord;
#ifdef TINTED
  vColor = aColor;
#endif
}
)";

// Picture and tint are both premultiplied, so multiplying all four channels gives a premultiplied
// colour again, as the blend functions expect.
const char* kFragmentShader = R"(
uniform sampler2D uTexture;
varying vec2 vTexCoord;
#ifdef TINTED
varying vec4 vColor;
#endif
void main() {
#ifdef TINTED
  gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
#else
  gl_FragColor = texture2D(uTexture, vTexCoord);
#endif
}
)";

std::string tintedIf(bool tinted, const char* source) { return (tinted ? "#define TINTED\n" : "") + std::string(source); }

// Holds the value within 0 to 1 and rounds to the nearest byte: 0.5 becomes 127.5 and then 128.
uint8_t channel(double v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255)); }

}  // namespace

// The members initialise in declaration order, so id is linked before the uniforms are looked up
// in it. Both programs get the same attribute locations, which lets send() describe the corners in
// one way for either.
Painter::Program::Program(bool tinted)
    : id(gpu::linkProgram(tintedIf(tinted, kVertexShader).c_str(), tintedIf(tinted, kFragmentShader).c_str(),
                          {"aPosition", "aTexCoord", "aColor"})),
      size(glGetUniformLocation(id, "uTargetSize")),
      flip(glGetUniformLocation(id, "uFlipY")),
      tinted(tinted) {}

Painter::Painter() : plain_(false), tinted_(true) {
  std::vector<uint16_t> indices;
  indices.reserve(kMaxQuadsPerCall * 6);
  // The indices never change, so they are built once for the largest batch. Corners run top left,
  // top right, bottom left, bottom right, and quad 1 becomes 4, 5, 6, 5, 7, 6. The last quad ends
  // at 16382 * 4 + 3 = 65531, which still fits 16 bits.
  for (size_t q = 0; q < kMaxQuadsPerCall; ++q) {
    const uint16_t v = static_cast<uint16_t>(q * 4);
    for (uint16_t i : {0, 1, 2, 1, 3, 2}) indices.push_back(static_cast<uint16_t>(v + i));
  }
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &vertexBuffer_);

  // Solid colours are drawn as this single white pixel times the tint, so they need no shader of
  // their own.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  vertices_.resize(kFirstRoom);
}

Painter::~Painter() {
  glDeleteTextures(1, &whiteTexture_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteProgram(plain_.id);
  glDeleteProgram(tinted_.id);
}

// Quads left from earlier drawing without a flush are dropped here. With sending off, only the
// bookkeeping is reset and GL is not touched.
void Painter::begin(const RenderTarget& target, uint32_t clearArgb, bool clear) {
  target_ = target;
  batchFirst_ = 0;
  vertexCount_ = 0;
  batchTexture_ = 0;
  batchClip_.reset();
  batchClipSerial_ = 0;
  batchBlend_ = BlendMode::Normal;
  if (!sending_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, target.pixelWidth, target.pixelHeight);
  // Drawing again only part of a kept picture: the clear, like every batch, stays inside it.
  applyClip(std::nullopt);
  if (clear) {
    glClearColor(((clearArgb >> 16) & 0xFF) / 255.f, ((clearArgb >> 8) & 0xFF) / 255.f,
                 (clearArgb & 0xFF) / 255.f, (clearArgb >> 24) / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Uniforms belong to a program, so both get them now and use() can switch without setting them
  // again. Unflipped, y 0 lands at -1, GL's first row; a target whose rows run from the bottom
  // needs it at the top, hence -1.
  for (const Program* program : {&plain_, &tinted_}) {
    glUseProgram(program->id);
    glUniform2f(program->size, static_cast<float>(target.pixelWidth), static_cast<float>(target.pixelHeight));
    glUniform1f(program->flip, target.rowsFromBottom() ? -1.f : 1.f);
  }
  // The loop ends with the tinted program current, and attribute 2 is enabled below to match it.
  inUse_ = &tinted_;
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glEnable(GL_BLEND);
  applyBlend(BlendMode::Normal);
}

RenderState Painter::stageState() const {
  RenderState state;
  // A stage 800 wide in a viewport 400 wide gives 0.5. A stage without size gets 1 instead of a
  // division by zero.
  const double sx = target_.stageWidth > 0 ? target_.viewport.width / target_.stageWidth : 1;
  const double sy = target_.stageHeight > 0 ? target_.viewport.height / target_.stageHeight : 1;
  state.toTarget = Matrix{sx, 0, 0, sy, target_.viewport.x, target_.viewport.y};
  state.setClip(target_.viewport.wholePixels());
  return state;
}

void Painter::drawQuad(const RenderState& state, const Rect& local, const Texture* texture, uint32_t rgb) {
  static const Texture::UvBox kWhole{0, 0, 1, 1};
  const Edges edges = edgesOf(local);
  if (!texture) return addQuad(state, edges, whiteTexture_, kWhole, rgb);
  const TextureStorage& storage = texture->storage();
  // A pending upload is completed first, so the checks below see the storage after it.
  if (storage.uploading()) textureUploads::finish(storage);
  if (storage.disposed()) return;
  if (storage.tiled()) return drawTiles(state, edges, *texture, rgb);
  if (storage.glId() == 0) return;
  addQuad(state, edges, storage.glId(), texture->uvBox(), rgb);
}

void Painter::drawTiles(const RenderState& state, const Edges& local, const Texture& texture, uint32_t rgb) {
  const TextureStorage& storage = texture.storage();
  const Rect& region = texture.region();
  // The region's size divides the quad's below, so an empty one must stop here.
  if (region.width <= 0 || region.height <= 0) return;
  const double scale = storage.scale();
  // Local units per logical unit of the picture (1 unless the quad stretches it).
  const double perX = (local.right - local.left) / region.width, perY = (local.bottom - local.top) / region.height;
  // Neighbouring tiles compute their shared edge from the same numbers, so no seam opens between their parts.
  const auto localX = [&](double x) { return local.left + (x - region.x) * perX; };
  const auto localY = [&](double y) { return local.top + (y - region.y) * perY; };
  for (const TextureStorage::Tile& tile : storage.tiles()) {
    // Tiles are measured in pixels and the region in logical units. At scale 2, a tile at pixel
    // 512 and 512 wide spans 256 to 512; a region from 0 to 300 keeps 256 to 300 of it, and u runs
    // from 0 to (600 - 512) / 512 = 0.171875.
    const double left = std::max(region.x, tile.x / scale), right = std::min(region.right(), (tile.x + tile.width) / scale);
    const double top = std::max(region.y, tile.y / scale), bottom = std::min(region.bottom(), (tile.y + tile.height) / scale);
    if (left >= right || top >= bottom || tile.glId == 0) continue;
    const Texture::UvBox uv{static_cast<float>((left * scale - tile.x) / tile.width),
                            static_cast<float>((top * scale - tile.y) / tile.height),
                            static_cast<float>((right * scale - tile.x) / tile.width),
                            static_cast<float>((bottom * scale - tile.y) / tile.height)};
    addQuad(state, {localX(left), localY(top), localX(right), localY(bottom)}, tile.glId, uv, rgb);
  }
}

void Painter::addQuad(const RenderState& state, const Edges& local, unsigned glTexture, const Texture::UvBox& uv,
                      uint32_t rgb) {
  const std::optional<Rect>& clip = state.clip();
  // Tested before the batch is touched, so an invisible quad does not break up a run.
  if (clip && clip->empty()) return;
  // This must come before the corners are added: startBatch() clears batchTinted_, which
  // nextQuad() may then set.
  if (!continuesBatch(glTexture, state)) startBatch(glTexture, state);
  const uint32_t colour = colourOf(rgb, state.alpha);
  const Matrix& m = state.toTarget;
  if (m.b != 0 || m.c != 0) return addTurnedQuad(m, local, uv, colour);
  addUnturnedQuad(m, local, uv, colour);
}

void Painter::startBatch(unsigned glTexture, const RenderState& state) {
  // First, because flush() sends with the old batch's texture, blend mode and clip.
  flush();
  batchTexture_ = glTexture;
  batchBlend_ = state.blendMode;
  batchClip_ = state.clip();
  batchClipSerial_ = state.clipSerial();
  batchTinted_ = false;
}

// Doubling keeps regrowth rare, and the minimum covers a room of size zero, as a new record hands
// over in finish(). Growing can move the corners, so a pointer from nextQuad() holds only until
// the next call.
void Painter::growVertices() { vertices_.resize(std::max<size_t>(kFirstRoom, vertices_.size() * 2)); }

void Painter::addTurnedQuad(const Matrix& m, const Edges& local, const Texture::UvBox& uv, uint32_t colour) {
  // For a quarter turn with a = 0, b = 1, c = -1, d = 0 and no offset, the point (10, 0) goes to
  // (0, 10).
  const auto corner = [&](double x, double y, float u, float v) {
    return Vertex{static_cast<float>(m.a * x + m.c * y + m.tx), static_cast<float>(m.b * x + m.d * y + m.ty), u, v,
                  colour};
  };
  Vertex* out = nextQuad(colour);
  out[0] = corner(local.left, local.top, uv.u0, uv.v0);
  out[1] = corner(local.right, local.top, uv.u1, uv.v0);
  out[2] = corner(local.left, local.bottom, uv.u0, uv.v1);
  out[3] = corner(local.right, local.bottom, uv.u1, uv.v1);
}

// Remembers its inputs so colourOf() can skip the work for the next equal quad. For 0xFF8000 at
// alpha 0.5 the bytes are 128, 64, 0, 128. White at alpha 1 packs to kUntinted, which keeps a
// batch on the plain program.
void Painter::packColour(uint32_t rgb, double alpha) {
  colourRgb_ = rgb;
  colourAlpha_ = alpha;
  // Little or big endian, the bytes land red first in memory.
  const uint8_t bytes[4] = {channel(((rgb >> 16) & 0xFF) / 255.0 * alpha), channel(((rgb >> 8) & 0xFF) / 255.0 * alpha),
                            channel((rgb & 0xFF) / 255.0 * alpha), channel(alpha)};
  std::memcpy(&colour_, bytes, 4);
}

// The source is premultiplied, so its factor is one rather than its alpha. Normal keeps the
// uncovered share of what is below, Erase does the same but adds no colour, and None overwrites
// it.
void Painter::applyBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Add: glBlendFunc(GL_ONE, GL_ONE); break;
    case BlendMode::Erase: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::None: glBlendFunc(GL_ONE, GL_ZERO); break;
    default: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
  }
}

void Painter::applyClip(std::optional<Rect> clip) {
  // Confines even an unclipped batch to the part being redrawn, so the kept pixels around it
  // survive.
  if (target_.redrawn) clip = clip ? clip->intersection(*target_.redrawn) : *target_.redrawn;
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  const int x = static_cast<int>(clip->x), w = static_cast<int>(clip->width), h = static_cast<int>(clip->height);
  // The scissor counts from GL's first row. On a target 600 high with rows from the bottom, a clip
  // from y 100 to 150 starts at 600 - 150 = 450. The casts drop fractions, so the result is exact
  // only for whole pixels.
  const int y = target_.rowsFromBottom() ? target_.pixelHeight - static_cast<int>(clip->bottom()) : static_cast<int>(clip->y);
  glScissor(x, y, w, h);
}

void Painter::flush() {
  if (vertexCount_ == 0) return;
  if (sending_) send(vertices_.data() + batchFirst_, vertexCount_);
  ++drawCalls_;
  if (record_) {
    record_->add(batchTexture_, batchBlend_, batchClip_, batchTinted_, vertexCount_);
    // Steps past the corners just recorded; otherwise the next batch would overwrite them before
    // finish() hands them over.
    batchFirst_ += vertexCount_;
  }
  vertexCount_ = 0;
}

// Attribute 2 follows the program, as the plain one reads no colour. inUse_ has to mirror GL's
// current program, or the early return would skip a needed switch.
void Painter::use(const Program& program) {
  if (&program == inUse_) return;
  glUseProgram(program.id);
  if (program.tinted) {
    glEnableVertexAttribArray(2);
  } else {
    glDisableVertexAttribArray(2);
  }
  inUse_ = &program;
}

// The batch fields are overwritten because send() reads them, so no collected quads may be waiting
// when this is called. The batch is counted as a draw call but not added to record_.
void Painter::sendBatch(unsigned glTexture, BlendMode blend, const std::optional<Rect>& clip, bool tinted,
                        const Vertex* vertices, size_t vertexCount) {
  batchTexture_ = glTexture;
  batchBlend_ = blend;
  batchClip_ = clip;
  batchTinted_ = tinted;
  if (sending_) send(vertices, vertexCount);
  ++drawCalls_;
}

void Painter::send(const Vertex* vertices, size_t vertexCount) {
  use(batchTinted_ ? tinted_ : plain_);
  applyBlend(batchBlend_);
  applyClip(batchClip_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Replaces the buffer's whole storage, so the driver need not wait for an earlier draw that
  // still reads the old corners.
  glBufferData(GL_ARRAY_BUFFER, vertexCount * sizeof(Vertex), vertices, GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  // These pointers refer to the array buffer bound at the time of the call, so the binding above
  // must come first.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, rgba)));
  // Four corners make six indices: 12 corners are 3 quads and 18 indices.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertexCount / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
}

void Painter::finish() {
  flush();
  // After the flush, so that the last batch is in the record too. The room swapped in is the
  // record's old one, and writing starts again at its beginning.
  if (record_) record_->takeCorners(vertices_);
  batchFirst_ = 0;
  // A scissor left on would also confine clears and drawing done outside the painter.
  if (sending_) glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
