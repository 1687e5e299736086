// N sprites of one atlas, flat on the stage or nested four containers deep,
// drawn by three renderers in one run: this engine (a displayed frame of its
// display tree), SDL's own batched renderer (SDL_Renderer, one copy per
// sprite), and a minimal GL ES 2 loop (one vertex array, one draw call).
// Each prints its own CPU per frame apart from the GL driver (median of 5 runs
// of 200 frames): the engine's frame with its painter's sending off, SDL's
// copies queued up to its flush, the minimal loop's filling of its vertices.
// What goes to the driver still goes every frame, untimed. Then the engine's
// ratios to the other two.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/GlWindow.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/render/TextureAtlas.h"

namespace {

constexpr int kWidth = 768, kHeight = 1024;
constexpr int kFrames = 48, kFrameSize = 32, kAtlasColumns = 16;
constexpr int kGroupSize = 25;  // sprites under one chain of containers when nested

// Where each sprite stands and which atlas frame it shows; when nested, the
// sprites of a group share a chain of `depth` containers, each one offset.
struct Scene {
  int count, depth;
  struct Sprite {
    float x, y;
    int frame;
  };
  std::vector<Sprite> sprites;
  float levelOffset(int level) const { return static_cast<float>(level + 1); }

  Scene(int n, int d) : count(n), depth(d) {
    for (int i = 0; i < n; ++i) {
      sprites.push_back({static_cast<float>((i * 37) % (kWidth - kFrameSize)),
                         static_cast<float>((i * 53) % (kHeight - kFrameSize)), i % kFrames});
    }
  }
  // The sum of a group's container offsets (0 when flat).
  float groupOffset() const {
    float sum = 0;
    for (int level = 0; level < depth; ++level) sum += levelOffset(level);
    return sum;
  }
};

double threadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Median over 5 runs of the CPU per frame of `build`; `send` follows each
// build, untimed.
double measure(const std::function<void()>& build, const std::function<void()>& send) {
  for (int i = 0; i < 30; ++i) build(), send();
  std::vector<double> runs;
  for (int run = 0; run < 5; ++run) {
    double spent = 0;
    for (int i = 0; i < 200; ++i) {
      const double start = threadCpuUs();
      build();
      spent += threadCpuUs() - start;
      send();
    }
    runs.push_back(spent / 200);
  }
  std::sort(runs.begin(), runs.end());
  return runs[2];
}

engine::Bitmap atlasPicture() {
  const int rows = (kFrames + kAtlasColumns - 1) / kAtlasColumns;
  return engine::Bitmap(kAtlasColumns * kFrameSize, rows * kFrameSize, 0xFF80C0FF);
}

// --- this engine -----------------------------------------------------------

double engineFrame(const Scene& scene) {
  engine::Engine engine(kWidth, kHeight, true);
  engine.start();
  pugi::xml_document doc;
  auto root = doc.append_child("TextureAtlas");
  for (int i = 0; i < kFrames; ++i) {
    auto sub = root.append_child("SubTexture");
    sub.append_attribute("name") = ("f" + std::to_string(100 + i)).c_str();
    sub.append_attribute("x") = (i % kAtlasColumns) * kFrameSize;
    sub.append_attribute("y") = (i / kAtlasColumns) * kFrameSize;
    sub.append_attribute("width") = kFrameSize;
    sub.append_attribute("height") = kFrameSize;
  }
  engine::TextureAtlas atlas(engine::Texture::fromBitmap(atlasPicture()), doc);
  const auto frames = atlas.getTextures("f");
  engine::Container* parent = &engine.stage();
  for (int i = 0; i < scene.count; ++i) {
    if (scene.depth > 0 && i % kGroupSize == 0) {
      parent = &engine.stage();
      for (int level = 0; level < scene.depth; ++level) {
        auto box = std::make_shared<engine::Container>();
        box->setPosition(scene.levelOffset(level), scene.levelOffset(level));
        parent->addChild(box);
        parent = box.get();
      }
    }
    const auto& sprite = scene.sprites[i];
    auto image = std::make_shared<engine::Image>(frames[sprite.frame]);
    image->setPosition(sprite.x, sprite.y);
    parent->addChild(image);
  }
  engine.painter()->setSending(false);
  return measure([&] { engine.advanceFrame(); }, [] {});
}

// --- SDL_Renderer ----------------------------------------------------------

double sdlRendererFrame(const Scene& scene) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Window* window = SDL_CreateWindow("sdl", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    std::printf("SDL_Renderer: %s\n", SDL_GetError());
    SDL_DestroyWindow(window);
    return 0;
  }
  engine::Bitmap picture = atlasPicture();
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           picture.width(), picture.height());
  SDL_UpdateTexture(texture, nullptr, picture.pixels().data(), picture.width() * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const double us = measure([&] {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // What a developer does for nested groups: add the chain's offsets up once per group.
    float offset = 0;
    for (int i = 0; i < scene.count; ++i) {
      if (i % kGroupSize == 0) offset = scene.groupOffset();
      const auto& sprite = scene.sprites[i];
      const SDL_Rect source{(sprite.frame % kAtlasColumns) * kFrameSize, (sprite.frame / kAtlasColumns) * kFrameSize,
                            kFrameSize, kFrameSize};
      const SDL_FRect target{sprite.x + offset, sprite.y + offset, kFrameSize, kFrameSize};
      SDL_RenderCopyF(renderer, texture, &source, &target);
    }
  }, [&] {
    SDL_RenderFlush(renderer);
    glFlush();
  });
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return us;
}

// --- a minimal GL ES 2 loop ------------------------------------------------

GLuint shaderOf(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

double minimalGlFrame(const Scene& scene) {
  const char* vertex =
      "attribute vec2 p; attribute vec2 t; uniform vec2 s; varying vec2 v;"
      "void main() { v = t; gl_Position = vec4(p / s * 2.0 - 1.0, 0.0, 1.0); }";
  const char* fragment =
      "precision mediump float; uniform sampler2D tex; varying vec2 v;"
      "void main() { gl_FragColor = texture2D(tex, v); }";
  GLuint program = glCreateProgram();
  glAttachShader(program, shaderOf(GL_VERTEX_SHADER, vertex));
  glAttachShader(program, shaderOf(GL_FRAGMENT_SHADER, fragment));
  glBindAttribLocation(program, 0, "p");
  glBindAttribLocation(program, 1, "t");
  glLinkProgram(program);
  engine::Bitmap picture = atlasPicture();
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width(), picture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels().data());
  std::vector<uint16_t> indices;
  for (int q = 0; q < scene.count; ++q) {
    for (int k : {0, 1, 2, 1, 3, 2}) indices.push_back(static_cast<uint16_t>(q * 4 + k));
  }
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * 2, indices.data(), GL_STATIC_DRAW);
  struct Vertex {
    float x, y, u, v;
  };
  std::vector<Vertex> vertices(scene.count * 4);
  const float du = 1.f / picture.width() * kFrameSize, dv = 1.f / picture.height() * kFrameSize;
  const double us = measure([&] {
    float offset = 0;
    for (int i = 0; i < scene.count; ++i) {
      if (i % kGroupSize == 0) offset = scene.groupOffset();
      const auto& s = scene.sprites[i];
      const float x = s.x + offset, y = s.y + offset;
      const float u = (s.frame % kAtlasColumns) * du, v = (s.frame / kAtlasColumns) * dv;
      Vertex* q = &vertices[i * 4];
      q[0] = {x, y, u, v};
      q[1] = {x + kFrameSize, y, u + du, v};
      q[2] = {x, y + kFrameSize, u, v + dv};
      q[3] = {x + kFrameSize, y + kFrameSize, u + du, v + dv};
    }
  }, [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "s"), kWidth, kHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    glDrawElements(GL_TRIANGLES, scene.count * 6, GL_UNSIGNED_SHORT, nullptr);
    glFlush();
  });
  glDeleteBuffers(2, buffers);
  glDeleteTextures(1, &texture);
  glDeleteProgram(program);
  return us;
}

}  // namespace

int main() {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::GlWindow window("sprites", kWidth, kHeight, false);
  SDL_GLContext engineContext = SDL_GL_GetCurrentContext();
  std::printf("%-16s %12s %12s %12s %10s %10s\n", "scene", "engine us", "SDL us", "GLES2 us", "vs SDL", "vs GLES2");
  for (int count : {500, 5000}) {
    for (int depth : {0, 4}) {
      const Scene scene(count, depth);
      const double sdl = sdlRendererFrame(scene);
      SDL_GL_MakeCurrent(window.window(), engineContext);
      const double ours = engineFrame(scene);
      const double minimal = minimalGlFrame(scene);
      char name[32];
      std::snprintf(name, sizeof name, "%d %s", count, depth ? "nested 4" : "flat");
      std::printf("%-16s %12.1f %12.1f %12.1f %9.2fx %9.2fx\n", name, ours, sdl, minimal, ours / sdl, ours / minimal);
    }
  }
}
