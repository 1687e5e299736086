#pragma once
#include <initializer_list>
#include <vector>

namespace engine::gpu {

// Whether a GL ES context is current on this thread. Without one, textures
// keep only their sizes and nothing is drawn: pure-logic tests run that way.
bool available();
void setAvailable(bool available);

// Makes a GL texture of RGBA pixels (premultiplied; null leaves it
// uninitialised), smoothly filtered, clamped at the edges, without mipmaps.
unsigned createTexture(int width, int height, const unsigned char* pixels);
// Compiles and links a shader program whose attributes take locations 0, 1,
// 2... in the order given; fragment shaders are given their precision here.
// Throws std::runtime_error when it does not build.
unsigned linkProgram(const char* vertexSource, const char* fragmentSource,
                     std::initializer_list<const char*> attributes);
// Deletes a GL texture (nothing for 0 or without a GPU).
void deleteTexture(unsigned glId);

// Whoever writes a GL texture's pixels (a new texture, a tile sent, a
// picture drawn into) tells it here, so the screen kept from the last frame
// knows which of its quads now show other pixels.
void pixelsChanged(unsigned glId);
// The textures whose pixels changed since the last call, and forgets them.
std::vector<unsigned> takeChangedTextures();

}  // namespace engine::gpu
