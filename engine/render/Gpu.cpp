/*
 * Wraps the GL calls that make textures and shader programs, and keeps two pieces of global state:
 * whether a GPU can be used and which textures were written. Numbers gather in the list through
 * pixelsChanged() until takeChangedTextures() moves them all out, so a report reaches one caller
 * only. Of the functions here that call GL, only deleteTexture() looks at the availability flag
 * first.
 */
#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace engine::gpu {
namespace {
bool gAvailable = false;
std::vector<unsigned> gChanged;

// Fragment shaders work in high precision where the GPU has it (medium
// precision halves the speed of software GL).
const char* kFragmentPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

GLuint compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  // GLSL ES gives fragment shaders no default float precision, so it goes ahead of the source; a
  // vertex shader gets an empty first part.
  const char* parts[] = {kind == GL_FRAGMENT_SHADER ? kFragmentPrecision : "", source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

unsigned linkProgram(const char* vertexSource, const char* fragmentSource,
                     std::initializer_list<const char*> attributes) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource), fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  GLuint location = 0;
  // Locations take effect at linking, so they are bound before it; a name the shader lacks is
  // allowed.
  for (const char* attribute : attributes) glBindAttribLocation(program, location++, attribute);
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error("shader program does not link");
  // Still attached, the shaders are only marked here and go when the program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  return program;
}

bool available() { return gAvailable; }
void setAvailable(bool available) { gAvailable = available; }

unsigned createTexture(int width, int height, const unsigned char* pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // GL's default minifying filter expects mipmaps, and ES 2 needs edge clamping for sizes that are
  // not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // GL can give a deleted texture's number to a new one, so without this report a quad could pass
  // for unchanged.
  pixelsChanged(id);
  return id;
}

void deleteTexture(unsigned glId) {
  if (glId == 0 || !gAvailable) return;
  GLuint id = glId;
  glDeleteTextures(1, &id);
}

void pixelsChanged(unsigned glId) { gChanged.push_back(glId); }

std::vector<unsigned> takeChangedTextures() { return std::exchange(gChanged, {}); }

}  // namespace engine::gpu
