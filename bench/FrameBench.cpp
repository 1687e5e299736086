// CPU time and draw calls of one displayed frame with many pictures of one atlas.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include "engine/app/Engine.h"
#include "engine/app/GlWindow.h"
#include "engine/display/MovieClip.h"
#include "engine/render/TextureAtlas.h"

namespace {

// Draws a packed stage repeatedly, with all setup kept outside the timed loop. An atlas
// description and a one-colour sheet are built in memory, 16 cells to a row, so with size 32 cell
// 17 sits at (32, 32). The zero-padded names keep text order equal to number order below 100
// frames.
engine::TextureAtlasPtr makeAtlas(int frames, int size) {
  pugi::xml_document doc;
  auto root = doc.append_child("TextureAtlas");
  for (int i = 0; i < frames; ++i) {
    auto sub = root.append_child("SubTexture");
    const std::string name = "f" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    sub.append_attribute("name") = name.c_str();
    sub.append_attribute("x") = (i % 16) * size;
    sub.append_attribute("y") = (i / 16) * size;
    sub.append_attribute("width") = size;
    sub.append_attribute("height") = size;
  }
  engine::Bitmap picture(16 * size, (frames / 16 + 1) * size, 0xFF80C0FF);
  return std::make_shared<engine::TextureAtlas>(engine::Texture::fromBitmap(picture), doc);
}

// Positions wrap at 736 and 992, the stage size less one 32-pixel picture, so each image stays
// wholly inside: image 20 gets x = 740 % 736 = 4. The draw call counter is read after the loop and
// so describes the last frame alone.
void FrameOf500ImagesAnd20Clips(benchmark::State& state) {
  engine::GlWindow window("bench", 768, 1024, false);
  engine::Engine engine(768, 1024, true);
  engine.setScreen(768, 1024, {0, 0, 768, 1024});
  engine.start();
  engine.setWindowKeepsItsPicture(window.keepsItsPicture());
  auto atlas = makeAtlas(48, 32);
  const auto frames = atlas->getTextures("f");
  for (int i = 0; i < 500; ++i) {
    auto image = std::make_shared<engine::Image>(frames[i % frames.size()]);
    image->setPosition((i * 37) % 736, (i * 53) % 992);
    engine.stage().addChild(image);
  }
  for (int i = 0; i < 20; ++i) {
    auto clip = std::make_shared<engine::MovieClip>(frames, 24, true);
    clip->setPosition(i * 30, 500);
    engine.stage().addChild(clip);
    engine.clock().add(clip);
    clip->play();
  }
  for (auto _ : state) {
    engine.advanceFrame();
    window.present(engine.takeShownAreas());
  }
  state.counters["draw_calls_per_frame"] = engine.lastDrawCalls();
}

}  // namespace

// The library picks the iteration count and may call the function several times, each call
// building its own window and scene.
BENCHMARK(FrameOf500ImagesAnd20Clips)->Unit(benchmark::kMicrosecond);
