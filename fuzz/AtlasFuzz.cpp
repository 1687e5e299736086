// The atlas description reader on any XML (or not XML at all).
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>

#include "engine/bitmap/Bitmap.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto picture = engine::Texture::fromBitmap(engine::Bitmap(64, 64));
  pugi::xml_document description;
  description.load_buffer(data, size);
  const engine::TextureAtlas atlas(picture, description);
  (void)atlas.getTexture("a");
  return 0;
}
