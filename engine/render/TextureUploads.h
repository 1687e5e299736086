#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class TextureStorage;

// Large pictures sent to the GPU in bands of rows, a few bands before each
// frame is drawn, so that no frame waits long on one upload (a fade keeps
// its pace while a page loads). Off at the start and in tests: every
// picture goes up whole, at once. The game's own loop turns it on.
// Main thread only.
namespace textureUploads {

void setSpreadOverFrames(bool spread);
bool spreadOverFrames();

// A picture too large to send in one go while spreading.
bool isLarge(int pixelWidth, int pixelHeight);
// Sends the picture's rows into its storage (already made on the GPU, at
// its full size) band by band from the next send() on.
void queue(const std::shared_ptr<TextureStorage>& storage, std::shared_ptr<const std::vector<uint8_t>> pixels);
// Sends bands, oldest picture first, until about `budgetMs` of the real
// clock has gone (one band at least). Once a frame, before drawing.
void send(double budgetMs);
// Sends what is left of this storage's picture now (it is about to be drawn).
void finish(const TextureStorage& storage);
// Some picture still waits for bands.
bool pending();

}  // namespace textureUploads
}  // namespace engine
