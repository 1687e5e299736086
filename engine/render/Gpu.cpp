/*
 * Keeps one flag for whether GL can be used and wraps the making and deleting of textures.
 * Deletion checks the flag but creation goes straight to GL, so callers check available() first.
 */
#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>

namespace engine::gpu {
namespace {
bool gAvailable = false;
}

bool available() { return gAvailable; }
void setAvailable(bool available) { gAvailable = available; }

unsigned createTexture(int width, int height, const unsigned char* pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  // The new texture stays bound on return, so later code must bind its own.
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return id;
}

void deleteTexture(unsigned glId) {
  if (glId == 0 || !gAvailable) return;
  GLuint id = glId;
  glDeleteTextures(1, &id);
}

}  // namespace engine::gpu
