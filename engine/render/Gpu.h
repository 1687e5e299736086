#pragma once

namespace engine::gpu {

// Whether a GL ES context is current on this thread. Without one, textures
// keep only their sizes and nothing is drawn: pure-logic tests run that way.
bool available();
void setAvailable(bool available);

// Makes a GL texture of RGBA pixels (premultiplied; null leaves it
// uninitialised), smoothly filtered, clamped at the edges, without mipmaps.
unsigned createTexture(int width, int height, const unsigned char* pixels);
// Deletes a GL texture (nothing for 0 or without a GPU).
void deleteTexture(unsigned glId);

}  // namespace engine::gpu
