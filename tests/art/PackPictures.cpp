/*
 * Finds pictures of the art pack, reads or decodes them, and cuts single frames out of them on the
 * CPU. For a frame, the description's name leads to its need, the need to a decoded picture and to
 * an atlas whose texture carries only the picture's size. The atlas supplies the rectangles and
 * the bitmap supplies the pixels, so both must come from the same picture.
 */
#include "tests/art/PackPictures.h"

#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/bitmap/PngFile.h"
#include "game/core/Asset.h"

namespace arttest {

std::optional<PixelSize> pngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  // These 24 bytes end just after the height: 8 of signature, 4 of chunk length, 4 of chunk type,
  // then width at 16 and height at 20. A shorter file fails the read and gives nothing.
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::memcmp(header, signature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return std::nullopt;
  // PNG stores its numbers with the highest byte first: 00 00 03 00 becomes 3 * 256 = 768.
  const auto bigEndian = [&](int at) {
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  return PixelSize{bigEndian(16), bigEndian(20)};
}

std::shared_ptr<engine::TextureAtlas> sizeOnlyAtlas(const DescriptionNeed& need) {
  // A picture that can't be read counts as 0 x 0.
  const PixelSize size = pngSize(packPath(need.picture)).value_or(PixelSize{});
  const auto description = game::Asset::description(need.name);
  return std::make_shared<engine::TextureAtlas>(engine::Texture::empty(size.width, size.height, need.scale),
                                                *description);
}

engine::Bitmap frameBitmap(const engine::Bitmap& atlasPicture, const engine::Texture& frame) {
  const double scale = frame.scale();
  const engine::Rect& region = frame.region();
  // The texture measures in units of 1/scale pixels. Rounding, not truncating, keeps a product
  // such as 28.9999 from losing a pixel.
  const int boxWidth = static_cast<int>(std::lround(frame.width() * scale));
  const int boxHeight = static_cast<int>(std::lround(frame.height() * scale));
  // A trimmed frame has a negative x: -3 at scale 2 puts the region's first column at 6 in the
  // untrimmed box.
  const int offsetX = frame.frame() ? static_cast<int>(std::lround(-frame.frame()->x * scale)) : 0;
  const int offsetY = frame.frame() ? static_cast<int>(std::lround(-frame.frame()->y * scale)) : 0;
  engine::Bitmap out(boxWidth, boxHeight);
  const int left = static_cast<int>(std::lround(region.x * scale));
  const int top = static_cast<int>(std::lround(region.y * scale));
  const int width = static_cast<int>(std::lround(region.width * scale));
  const int height = static_cast<int>(std::lround(region.height * scale));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int tx = x + offsetX;
      const int ty = y + offsetY;
      // Only the target is clipped here; the region itself must lie within atlasPicture.
      if (tx < 0 || ty < 0 || tx >= boxWidth || ty >= boxHeight) continue;
      std::memcpy(out.pixel(tx, ty), atlasPicture.pixel(left + x, top + y), 4);
    }
  }
  return out;
}

const DescriptionNeed& describedNeed(const std::string& name) {
  // Built once and kept, so the returned references stay valid and a caller may hold several.
  static const auto all = requiredDescriptions();
  for (const auto& entry : all) {
    if (entry.name == name) return entry;
  }
  throw std::runtime_error("no need listed for " + name);
}

engine::Bitmap packPicture(const std::string& relative) {
  auto picture = engine::readPngFile(packPath(relative));
  return picture ? std::move(*picture) : engine::Bitmap{};
}

engine::Bitmap packFrame(const std::string& description, const std::string& frame) {
  const DescriptionNeed& need = describedNeed(description);
  const engine::Bitmap picture = packPicture(need.picture);
  const auto texture = sizeOnlyAtlas(need)->getTexture(frame);
  // frameBitmap reads source pixels without a bounds check, so an empty picture has to stop here.
  if (picture.empty() || !texture) return {};
  return frameBitmap(picture, *texture);
}

CutHairPack cutHairPack() {
  const DescriptionNeed& head = describedNeed("hair00color01AXML");
  const DescriptionNeed& sides = describedNeed("hair00color01BXML");
  return {sizeOnlyAtlas(head), sizeOnlyAtlas(sides), packPicture(head.picture), packPicture(sides.picture)};
}

}  // namespace arttest
