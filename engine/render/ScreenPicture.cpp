/*
 * Keeps a framebuffer whose colour is a texture, and copies it to the window by drawing that
 * texture on one rectangle. A frame is drawn through target() first, then showInWindow() puts it
 * on framebuffer 0. The GL objects made in the constructor live until the destructor, which needs
 * the same context current.
 */
#include "engine/render/ScreenPicture.h"

#include <GLES2/gl2.h>

#include <stdexcept>

#include "engine/render/Gpu.h"

namespace engine {
namespace {

// The corners are already in clip space, so no matrix is applied. showInWindow() feeds aPosition
// as attribute 0 and aTexCoord as 1, the order of the names given to linkProgram().
const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
varying vec2 vTexCoord;
void main() {
  gl_Position = vec4(aPosition, 0.0, 1.0);
  vTexCoord = aTexCoord;
}
)";

const char* kFragmentShader = R"(
uniform sampler2D uTexture;
varying vec2 vTexCoord;
void main() {
  gl_FragColor = texture2D(uTexture, vTexCoord);
}
)";

// The whole viewport; the picture's rows count from the bottom, as the window's do.
const float kCorners[] = {
    -1, -1, 0, 0,  //
    1,  -1, 1, 0,  //
    -1, 1,  0, 1,  //
    1,  1,  1, 1,  //
};

}  // namespace

ScreenPicture::ScreenPicture(int pixelWidth, int pixelHeight) : width_(pixelWidth), height_(pixelHeight) {
  texture_ = gpu::createTexture(width_, height_, nullptr);
  // Each pixel of the copy is one of the picture's: nothing smoothed.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  // These calls act on the bound texture, so they count on createTexture() leaving the new one
  // bound.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The destructor does not run when a constructor throws, so what was made so far is freed here.
  if (!complete) {
    glDeleteFramebuffers(1, &framebuffer_);
    gpu::deleteTexture(texture_);
    throw std::runtime_error("the screen's offscreen picture is incomplete");
  }
  program_ = gpu::linkProgram(kVertexShader, kFragmentShader, {"aPosition", "aTexCoord"});
  glGenBuffers(1, &corners_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
}

ScreenPicture::~ScreenPicture() {
  glDeleteBuffers(1, &corners_);
  glDeleteProgram(program_);
  glDeleteFramebuffers(1, &framebuffer_);
  gpu::deleteTexture(texture_);
}

RenderTarget ScreenPicture::target(double stageWidth, double stageHeight, const Rect& viewport) const {
  // The last value sets likeTheWindow: this framebuffer is not 0, so without it rowsFromBottom()
  // would be false and the copy would land upside down.
  return RenderTarget{framebuffer_, width_, height_, viewport, stageWidth, stageHeight, std::nullopt, true};
}

void ScreenPicture::showInWindow() const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  // A scissor or blending left on by earlier drawing would cut the copy or mix it with the window.
  // Neither is restored afterwards.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glUseProgram(program_);
  // uTexture is not set in this class; a sampler starts at unit 0, so the picture is bound there.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glDisableVertexAttribArray(2);
  // Each corner is four floats, position then texture coordinate, 16 bytes apart. The pointers are
  // offsets into corners_, which must be bound first.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  // Hands the frame to the driver, as a window's swap would (offscreen runs never swap).
  glFlush();
}

}  // namespace engine
