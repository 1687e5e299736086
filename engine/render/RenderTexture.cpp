/*
 * Pairs an offscreen framebuffer with the texture that shows it, and aims the given painter at
 * that framebuffer. Drawing runs from beginDrawing() to finishDrawing(); clear() is such a pair
 * with nothing drawn between. A null buffer_, from the start without a painter or after dispose(),
 * marks that there is nothing to draw into.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FrameBuffer.h"
#include "engine/render/Gpu.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

// Rounds up so that a part pixel still fits: 10.2 units at scale 2 make 21 pixels. A size of 0
// gives 1.
int pixels(double logical, double scale) { return std::max(1, static_cast<int>(std::ceil(logical * scale))); }

}  // namespace

RenderTexture::RenderTexture(double width, double height, double scale, Painter* painter)
    : width_(width), height_(height), painter_(painter) {
  scale = scale > 0 ? scale : 1;
  if (painter_) {
    buffer_ = std::make_unique<FrameBuffer>(pixels(width, scale), pixels(height, scale), scale);
    texture_ = buffer_->texture();
  } else {
    texture_ = Texture::empty(pixels(width, scale), pixels(height, scale), scale);
  }
}

RenderTexture::~RenderTexture() { dispose(); }

Painter* RenderTexture::beginDrawing() {
  if (!buffer_) return nullptr;
  painter_->begin(buffer_->target(width_, height_), 0, false);
  return painter_;
}

// Call it only after beginDrawing() gave a painter: neither painter_ nor the texture's state is
// checked here.
void RenderTexture::finishDrawing() {
  painter_->finish();
  gpu::pixelsChanged(texture_->storage().glId());
}

void RenderTexture::clear(uint32_t rgb, double alpha) {
  if (!buffer_) return;
  // The GPU keeps colour premultiplied by alpha.
  const double a = std::clamp(alpha, 0.0, 1.0);
  // Half-transparent 0xFF8000 becomes 0x80804000: each channel is halved and rounded, as is the
  // alpha.
  const auto channel = [&](int shift) { return static_cast<uint32_t>(std::lround(((rgb >> shift) & 0xFF) * a)); };
  const uint32_t argb = static_cast<uint32_t>(std::lround(a * 255)) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
  painter_->begin(buffer_->target(width_, height_), argb, true);
  finishDrawing();
}

Bitmap RenderTexture::readPixels() const {
  if (!buffer_) return Bitmap(texture_->storage().pixelWidth(), texture_->storage().pixelHeight());
  return buffer_->readPixels();
}

void RenderTexture::dispose() {
  buffer_.reset();
  texture_->dispose();
}

}  // namespace engine
