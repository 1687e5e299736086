#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class TextureStorage;

// Large pictures sent to the GPU one tile at a time, a tile or two before
// each frame is drawn and between frames while a load waits for them, so
// that no frame waits long on one upload (a fade keeps its pace while a page
// loads): making a texture on the GPU costs about as much as its pixels, and
// a 2048 x 2048 picture in one go takes a software GL nearly 20 ms. Off at
// the start and in tests: every picture goes up whole, at once. The game's
// own loop turns it on. Main thread only.
namespace textureUploads {

// The longest side of a tile, in pixels.
constexpr int kTileSize = 1024;
// The real time one turn of the loop between two frames gives to a waiting
// load's tiles: a page's pictures go up a few turns after they arrive, not a
// frame each, and a frame due meanwhile starts at most about this much late.
constexpr double kBetweenFramesMs = 5;

void setSpreadOverFrames(bool spread);
bool spreadOverFrames();

// A picture too large to send in one go while spreading.
bool isLarge(int pixelWidth, int pixelHeight);
// Sends the picture's tiles into its storage (made in tiles, none on the
// GPU yet) one by one from the next send() on.
void queue(const std::shared_ptr<TextureStorage>& storage, std::shared_ptr<const std::vector<uint8_t>> pixels);
// Sends tiles, oldest picture first, while one more like the last still
// fits in about `budgetMs` of the real clock (one tile at least). Once a
// frame, before drawing.
void send(double budgetMs);
// Sends what is left of this storage's picture now (it is about to be drawn).
void finish(const TextureStorage& storage);
// Some picture still waits for tiles.
bool pending();

}  // namespace textureUploads
}  // namespace engine
