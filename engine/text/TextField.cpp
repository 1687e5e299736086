/*
 * Caches drawn text as a texture. The setters mark it stale only when a value really changes; the
 * next render() then lays out the text and makes the texture once, however many changes came
 * before.
 */
#include "engine/text/TextField.h"

#include <cmath>

#include "engine/render/Painter.h"
#include "engine/text/TextLayout.h"

namespace engine {

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : width_(width), height_(height), text_(std::move(text)), format_(std::move(format)) {}

TextField::~TextField() { releaseTexture(); }

void TextField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  stale_ = true;
}

void TextField::setFormat(const TextFormat& format) {
  if (format == format_) return;
  format_ = format;
  stale_ = true;
}

void TextField::setGlow(std::optional<GlowFilter> glow) {
  if (glow == glow_) return;
  glow_ = glow;
  stale_ = true;
}

void TextField::setBoxSize(double width, double height) {
  if (width == width_ && height == height_) return;
  width_ = width, height_ = height;
  stale_ = true;
}

Bitmap TextField::picture() const {
  // Rounded up so that a fractional box loses no pixels: a width of 100.2 gives a mask 101 wide.
  const AlphaMask glyphs = drawTextCoverage(text_, format_, static_cast<int>(std::ceil(width_)),
                                            static_cast<int>(std::ceil(height_)));
  return glow_ ? glow_->apply(glyphs, format_.rgb) : filled(glyphs, format_.rgb);
}

Rect TextField::bounds(const DisplayObject* space) const { return transformedBounds({0, 0, width_, height_}, space); }

void TextField::render(Painter& painter, const RenderState& state) {
  if (stale_) {
    releaseTexture();
    // Empty text leaves no texture; the flag is cleared all the same, so this is not repeated each
    // frame.
    if (!text_.empty()) texture_ = Texture::fromBitmap(picture());
    stale_ = false;
  }
  if (!texture_) return;
  const double m = margin();
  // The picture extends margin() beyond the box, so starting at -m keeps the box corner at the
  // local origin.
  painter.drawQuad(state, {-m, -m, texture_->width(), texture_->height()}, texture_.get());
}

void TextField::releaseTexture() {
  if (texture_) texture_->dispose();
  texture_.reset();
}

void TextField::dispose() {
  releaseTexture();
  // A render() after this makes the texture again.
  stale_ = true;
  DisplayObject::dispose();
}

}  // namespace engine
