// N sprites of one atlas, flat on the stage or nested four containers deep,
// all moving, drawn by three renderers in one run: this engine (a displayed frame of its
// display tree), SDL's own batched renderer (SDL_Renderer on its GL ES 2
// driver, one copy per sprite), and a minimal GL ES 2 loop (one vertex array,
// one draw call).
// Every frame each sprite (flat) or each group's outermost container
// (nested) steps a pixel right or back, so that every renderer draws the
// whole scene every frame: the engine, which draws again only what changed,
// too (moving them is part of its frame).
// All three are timed the same way: the main thread's CPU time
// (CLOCK_THREAD_CPUTIME_ID) of building one frame and handing it to the GL
// driver, ending with glFlush: the engine's whole displayed frame (its
// painter sends every batch) and its present, as in the game's loop (the
// offscreen window keeps its picture, so the engine draws into it and the
// present is a flush), SDL's clear, copies and SDL_RenderFlush, the
// minimal loop's filling of its vertices and its GL calls. Then, untimed,
// glFinish waits until the driver has drawn that frame, so each frame begins
// after the driver's work, as in a running game. The driver's own threads
// are not counted; its work on the main thread inside the GL calls is, for
// all three alike (one process: the engine's settings of the C library's
// allocator hold for the driver's buffers of all three).
// SDL_Renderer must run its "opengles2" driver with batching on: the bench
// prints the renderer's name and batching and stops when SDL fell back.
// The machine's speed drifts with other load, so all three are set up first
// and then take turns: each round runs 200 frames of the engine, then of SDL,
// then of the minimal loop, under the same load. Printed: each renderer's
// median over the rounds, and the engine's ratios to the other two as the
// median of the per-round ratios.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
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
  // How far right everything stands in frame `n`.
  static float sway(int64_t n) { return static_cast<float>(n % 2); }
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

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

engine::Bitmap atlasPicture() {
  const int rows = (kFrames + kAtlasColumns - 1) / kAtlasColumns;
  return engine::Bitmap(kAtlasColumns * kFrameSize, rows * kFrameSize, 0xFF80C0FF);
}

// A window and the GL context a renderer draws with.
struct GlContext {
  SDL_Window* window;
  SDL_GLContext context;
  void makeCurrent() const { SDL_GL_MakeCurrent(window, context); }
};

// One renderer with a scene set up: `frame` builds one frame and hands it
// to the GL driver, ending with glFlush.
class SpriteRenderer {
 public:
  virtual ~SpriteRenderer() = default;
  virtual void makeCurrent() = 0;
  virtual void frame() = 0;
};

// The main thread's CPU per frame over `frames` frames, each drawn to the
// end by the driver (untimed) before the next begins.
double cpuPerFrame(SpriteRenderer& renderer, int frames) {
  renderer.makeCurrent();
  double spent = 0;
  for (int i = 0; i < frames; ++i) {
    const double start = threadCpuUs();
    renderer.frame();
    spent += threadCpuUs() - start;
    glFinish();
  }
  return spent / frames;
}

// --- this engine -----------------------------------------------------------

class EngineSprites : public SpriteRenderer {
 public:
  // Needs `gl`, the window's context, current.
  EngineSprites(const Scene& scene, engine::GlWindow& window, GlContext gl)
      : window_(window), gl_(gl), engine_(kWidth, kHeight, true) {
    engine_.start();
    engine_.setWindowKeepsItsPicture(window.keepsItsPicture());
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
    atlas_ = std::make_unique<engine::TextureAtlas>(engine::Texture::fromBitmap(atlasPicture()), doc);
    fillStage(scene, atlas_->getTextures("f"));
  }
  ~EngineSprites() override { gl_.makeCurrent(); }
  void makeCurrent() override { gl_.makeCurrent(); }
  void frame() override {
    const float sway = Scene::sway(++frames_);
    for (const auto& [object, x] : moving_) object->setX(x + sway);
    const int64_t shownBefore = engine_.shownFrameCount();
    engine_.advanceFrame();
    window_.present(engine_.takeShownAreas());
    drewPart_ |= engine_.shownFrameCount() == shownBefore || engine_.lastRedrawnPixels() < int64_t{kWidth} * kHeight;
  }
  // Whether every frame drew the whole window again, as the others do.
  bool redrewWhole() const { return !drewPart_; }

 private:
  void fillStage(const Scene& scene, const std::vector<engine::TexturePtr>& frames) {
    engine::Container* parent = &engine_.stage();
    for (int i = 0; i < scene.count; ++i) {
      if (scene.depth > 0 && i % kGroupSize == 0) {
        parent = &engine_.stage();
        for (int level = 0; level < scene.depth; ++level) {
          auto box = std::make_shared<engine::Container>();
          box->setPosition(scene.levelOffset(level), scene.levelOffset(level));
          if (level == 0) moving_.push_back({box.get(), box->x()});
          parent->addChild(box);
          parent = box.get();
        }
      }
      const auto& sprite = scene.sprites[i];
      auto image = std::make_shared<engine::Image>(frames[sprite.frame]);
      image->setPosition(sprite.x, sprite.y);
      if (scene.depth == 0) moving_.push_back({image.get(), sprite.x});
      parent->addChild(image);
    }
  }

  engine::GlWindow& window_;
  GlContext gl_;
  engine::Engine engine_;
  std::unique_ptr<engine::TextureAtlas> atlas_;
  std::vector<std::pair<engine::DisplayObject*, double>> moving_;  // and where each stands at rest
  int64_t frames_ = 0;
  bool drewPart_ = false;
};

// --- SDL_Renderer ----------------------------------------------------------

// In a window and GL context of its own.
class SdlRendererSprites : public SpriteRenderer {
 public:
  explicit SdlRendererSprites(const Scene& scene) : scene_(scene) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    window_ = SDL_CreateWindow("sdl", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
      problem_ = SDL_GetError();
      return;
    }
    gl_ = {window_, SDL_GL_GetCurrentContext()};
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    name_ = info.name;
    if (name_ != "opengles2") problem_ = "runs the " + name_ + " driver, not opengles2";
    engine::Bitmap picture = atlasPicture();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width(),
                                 picture.height());
    SDL_UpdateTexture(texture_, nullptr, picture.pixels().data(), picture.width() * 4);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    if (problem_.empty() && !batches()) problem_ = "does not batch";
  }
  ~SdlRendererSprites() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
  }
  // Empty when SDL_Renderer runs its GL ES 2 driver with batching on.
  const std::string& problem() const { return problem_; }
  const std::string& name() const { return name_; }
  void makeCurrent() override { gl_.makeCurrent(); }

  void frame() override {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // What a developer does for nested groups: add the chain's offsets up once per group.
    const float sway = Scene::sway(++frames_);
    float offset = 0;
    for (int i = 0; i < scene_.count; ++i) {
      if (i % kGroupSize == 0) offset = scene_.groupOffset();
      const auto& sprite = scene_.sprites[i];
      const SDL_Rect source{(sprite.frame % kAtlasColumns) * kFrameSize, (sprite.frame / kAtlasColumns) * kFrameSize,
                            kFrameSize, kFrameSize};
      const SDL_FRect target{sprite.x + sway + offset, sprite.y + offset, kFrameSize, kFrameSize};
      SDL_RenderCopyF(renderer_, texture_, &source, &target);
    }
    SDL_RenderFlush(renderer_);
    glFlush();
  }

 private:
  // Batched, a clear waits in SDL's queue until the flush; unbatched, it
  // reaches GL at once. Read straight from GL before and after the flush.
  bool batches() {
    const auto magentaInGl = [] {
      uint8_t pixel[4] = {};
      glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
      return pixel[0] == 255 && pixel[1] == 0 && pixel[2] == 255;
    };
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderFlush(renderer_);
    SDL_SetRenderDrawColor(renderer_, 255, 0, 255, 255);
    SDL_RenderClear(renderer_);
    const bool queued = !magentaInGl();
    SDL_RenderFlush(renderer_);
    return queued && magentaInGl();
  }

  const Scene& scene_;
  std::string name_, problem_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  GlContext gl_{};
  int64_t frames_ = 0;
};

// --- a minimal GL ES 2 loop ------------------------------------------------

GLuint shaderOf(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

GLuint spriteProgram() {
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
  return program;
}

class MinimalGlSprites : public SpriteRenderer {
 public:
  // Needs `gl` current.
  MinimalGlSprites(const Scene& scene, GlContext gl)
      : scene_(scene), gl_(gl), program_(spriteProgram()), vertices_(scene.count * 4) {
    const engine::Bitmap picture = atlasPicture();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width(), picture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels().data());
    du_ = 1.f / picture.width() * kFrameSize;
    dv_ = 1.f / picture.height() * kFrameSize;
    std::vector<uint16_t> indices;
    for (int q = 0; q < scene.count; ++q) {
      for (int k : {0, 1, 2, 1, 3, 2}) indices.push_back(static_cast<uint16_t>(q * 4 + k));
    }
    glGenBuffers(2, buffers_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * 2, indices.data(), GL_STATIC_DRAW);
  }
  ~MinimalGlSprites() override {
    gl_.makeCurrent();
    glDeleteBuffers(2, buffers_);
    glDeleteTextures(1, &texture_);
    glDeleteProgram(program_);
  }
  void makeCurrent() override { gl_.makeCurrent(); }

  void frame() override {
    const float sway = Scene::sway(++frames_);
    float offset = 0;
    for (int i = 0; i < scene_.count; ++i) {
      if (i % kGroupSize == 0) offset = scene_.groupOffset();
      const auto& s = scene_.sprites[i];
      const float x = s.x + sway + offset, y = s.y + offset;
      const float u = (s.frame % kAtlasColumns) * du_, v = (s.frame / kAtlasColumns) * dv_;
      Vertex* q = &vertices_[i * 4];
      q[0] = {x, y, u, v};
      q[1] = {x + kFrameSize, y, u + du_, v};
      q[2] = {x, y + kFrameSize, u, v + dv_};
      q[3] = {x + kFrameSize, y + kFrameSize, u + du_, v + dv_};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "s"), kWidth, kHeight);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    glDrawElements(GL_TRIANGLES, scene_.count * 6, GL_UNSIGNED_SHORT, nullptr);
    glFlush();
  }

 private:
  struct Vertex {
    float x, y, u, v;
  };
  const Scene& scene_;
  GlContext gl_;
  GLuint program_, texture_ = 0, buffers_[2] = {};
  std::vector<Vertex> vertices_;
  float du_ = 0, dv_ = 0;
  int64_t frames_ = 0;
};

// --- side by side ----------------------------------------------------------

constexpr int kWarmUpFrames = 30, kRoundFrames = 200, kRounds = 9;

struct Comparison {
  double ours, sdl, minimal, vsSdl, vsMinimal;
};

// The three take turns, round after round, so that each round weighs them
// under the same load.
Comparison takeTurns(SpriteRenderer& ours, SpriteRenderer& sdl, SpriteRenderer& minimal) {
  for (SpriteRenderer* renderer : {&ours, &sdl, &minimal}) cpuPerFrame(*renderer, kWarmUpFrames);
  std::vector<double> oursUs, sdlUs, minimalUs, vsSdl, vsMinimal;
  for (int round = 0; round < kRounds; ++round) {
    oursUs.push_back(cpuPerFrame(ours, kRoundFrames));
    sdlUs.push_back(cpuPerFrame(sdl, kRoundFrames));
    minimalUs.push_back(cpuPerFrame(minimal, kRoundFrames));
    vsSdl.push_back(oursUs.back() / sdlUs.back());
    vsMinimal.push_back(oursUs.back() / minimalUs.back());
  }
  return {median(oursUs), median(sdlUs), median(minimalUs), median(vsSdl), median(vsMinimal)};
}

// Sets the scene up in all three renderers and prints their row, with SDL's
// driver; false when SDL_Renderer cannot be made or fell back.
bool compare(const Scene& scene, engine::GlWindow& window, const GlContext& gl) {
  gl.makeCurrent();
  EngineSprites ours(scene, window, gl);
  MinimalGlSprites minimal(scene, gl);
  SdlRendererSprites sdl(scene);
  if (!sdl.problem().empty()) {
    std::printf("SDL_Renderer %s: no fair comparison\n", sdl.problem().c_str());
    return false;
  }
  const Comparison c = takeTurns(ours, sdl, minimal);
  if (!ours.redrewWhole()) {
    std::printf("the engine redrew only part of the window: no fair comparison\n");
    return false;
  }
  char name[32];
  std::snprintf(name, sizeof name, "%d %s", scene.count, scene.depth ? "nested 4" : "flat");
  std::printf("%-16s %12.1f %12.1f %12.1f %9.2fx %9.2fx   %s batched\n", name, c.ours, c.sdl, c.minimal, c.vsSdl,
              c.vsMinimal, sdl.name().c_str());
  return true;
}

}  // namespace

int main() {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::GlWindow window("sprites", kWidth, kHeight, false);
  const GlContext gl{window.window(), SDL_GL_GetCurrentContext()};
  std::printf("%-16s %12s %12s %12s %10s %10s   %s\n", "scene", "engine us", "SDL us", "GLES2 us", "vs SDL", "vs GLES2",
              "SDL_Renderer");
  for (int count : {500, 5000}) {
    for (int depth : {0, 4}) {
      if (!compare(Scene(count, depth), window, gl)) return 1;
    }
  }
}
