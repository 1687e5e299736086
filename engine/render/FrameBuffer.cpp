/*
 * Makes a texture that can be drawn into and copies its pixels back out to a bitmap. The
 * constructor and readPixels() bind the framebuffer only for their own work and then put the
 * caller's binding back. Other drawing goes through the RenderTarget from target(), which carries
 * the framebuffer's GL number and so must not be used after this object is gone.
 */
#include "engine/render/FrameBuffer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/Gpu.h"

namespace engine {

FrameBuffer::FrameBuffer(int pixelWidth, int pixelHeight, double scale)
    : width_(pixelWidth > 0 ? pixelWidth : 1), height_(pixelHeight > 0 ? pixelHeight : 1) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  const GLuint id = gpu::createTexture(width_, height_, nullptr);
  texture_ = Texture::fromStorage(std::make_shared<TextureStorage>(width_, height_, scale, id));
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // The texture was created without pixels, so its contents are undefined until this clear makes
  // them transparent.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  // Thrown only now, so that the caller's binding is already back.
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // The destructor will not run: free the framebuffer here (the texture frees itself).
    glDeleteFramebuffers(1, &framebuffer_);
    throw std::runtime_error("offscreen framebuffer is incomplete");
  }
}

FrameBuffer::~FrameBuffer() {
  glDeleteFramebuffers(1, &framebuffer_);
  texture_->dispose();
}

RenderTarget FrameBuffer::target(double stageWidth, double stageHeight) const {
  return target(stageWidth, stageHeight, Rect{0, 0, static_cast<double>(width_), static_cast<double>(height_)});
}

RenderTarget FrameBuffer::target(double stageWidth, double stageHeight, const Rect& viewport) const {
  return RenderTarget{framebuffer_, width_, height_, viewport, stageWidth, stageHeight, std::nullopt};
}

Bitmap FrameBuffer::readPixels() const {
  Bitmap bitmap(width_, height_);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  // The GPU holds premultiplied colour; a bitmap holds straight colour.
  auto& p = bitmap.pixels();
  for (size_t i = 0; i < p.size(); i += 4) {
    const unsigned a = p[i + 3];
    // Alpha 0 would divide by zero, and at 255 both forms are equal.
    if (a == 0 || a == 255) continue;
    // Divides by alpha, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. A
    // colour above its alpha would pass 255, so it is held there.
    for (int c = 0; c < 3; ++c) p[i + c] = static_cast<uint8_t>(std::min(255u, (p[i + c] * 255 + a / 2) / a));
  }
  return bitmap;
}

}  // namespace engine
