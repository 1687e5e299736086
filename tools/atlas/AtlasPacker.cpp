/*
 * Turns named pictures into one sheet plus the XML that tells where each frame lies. Frames are
 * trimmed, equal pictures are merged, and the remaining boxes are tried on ever larger sheets
 * until the skyline takes them all. Merged pictures and frames are separate lists joined by
 * indices: placements follow the pictures, while sub-textures follow the frames as given. Only
 * then are pixels copied, so a sheet size that fails costs no bitmap.
 */
#include "tools/atlas/AtlasPacker.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <sstream>

#include "tools/atlas/Skyline.h"
#include "tools/atlas/Trim.h"

namespace atlas {
namespace {

// Transparent pixels kept between rectangles, so that filtering at a frame's
// edge never picks up its neighbour.
constexpr int kGap = 2;

struct Box {
  int width;
  int height;
};

// Frames with the same visible pixels map to one stored picture.
struct UniquePictures {
  std::vector<const engine::Bitmap*> pictures;
  std::vector<size_t> pictureOfFrame;
};

// An FNV-1a style hash over the pixel bytes. Width and height are mixed in at the end because the
// bytes alone cannot tell a 2x8 picture from a 4x4 one of the same colour.
uint64_t pixelHash(const engine::Bitmap& bitmap) {
  uint64_t hash = 1469598103934665603ull;
  for (uint8_t byte : bitmap.pixels()) hash = (hash ^ byte) * 1099511628211ull;
  return hash ^ (static_cast<uint64_t>(bitmap.width()) << 32) ^ static_cast<uint64_t>(bitmap.height());
}

bool samePixels(const engine::Bitmap& a, const engine::Bitmap& b) {
  return a.width() == b.width() && a.height() == b.height() && a.pixels() == b.pixels();
}

// The pictures point into the given trimmed frames, so that vector must stay alive and unchanged
// while the result is used. The hash only narrows the search: a full pixel comparison decides, so
// two different pictures with equal hashes stay apart.
UniquePictures findUniquePictures(const std::vector<TrimmedFrame>& trimmed) {
  UniquePictures unique;
  std::multimap<uint64_t, size_t> byHash;
  for (const TrimmedFrame& frame : trimmed) {
    const uint64_t hash = pixelHash(frame.pixels);
    // One past the last picture means "not seen yet"; if no match replaces it, it is already the
    // index the new picture gets.
    size_t index = unique.pictures.size();
    auto [first, last] = byHash.equal_range(hash);
    for (auto it = first; it != last; ++it) {
      if (samePixels(*unique.pictures[it->second], frame.pixels)) index = it->second;
    }
    if (index == unique.pictures.size()) {
      unique.pictures.push_back(&frame.pixels);
      byHash.emplace(hash, index);
    }
    unique.pictureOfFrame.push_back(index);
  }
  return unique;
}

// Tallest boxes first gives the skyline its tightest rows; equal boxes keep
// their given order, so the same frames always pack the same way.
std::vector<size_t> packingOrder(const std::vector<Box>& boxes) {
  std::vector<size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (boxes[a].height != boxes[b].height) return boxes[a].height > boxes[b].height;
    return boxes[a].width > boxes[b].width;
  });
  return order;
}

// Boxes are placed in packing order, but each result is stored under the box's own index, so
// callers can pair placements with their pictures. One box without a spot rejects the whole sheet
// size.
std::optional<std::vector<Placement>> placeAll(const std::vector<Box>& boxes, int width,
                                               int height) {
  Skyline skyline(width, height);
  std::vector<Placement> placements(boxes.size());
  for (size_t index : packingOrder(boxes)) {
    // The gap is reserved right and below, even at the sheet's edge: a picture 16 wide asks for 18
    // and so needs a sheet 32 wide.
    const std::optional<Placement> spot =
        skyline.place(boxes[index].width + kGap, boxes[index].height + kGap);
    if (!spot) return std::nullopt;
    placements[index] = *spot;
  }
  return placements;
}

// Sheet sizes to try, smallest area first; of two equal areas the wider one.
std::vector<Box> sheetSizes(int maxSide) {
  std::vector<Box> sizes;
  for (int w = 16; w <= maxSide; w *= 2) {
    for (int h = 16; h <= maxSide; h *= 2) sizes.push_back({w, h});
  }
  std::stable_sort(sizes.begin(), sizes.end(), [](const Box& a, const Box& b) {
    const long areaA = static_cast<long>(a.width) * a.height;
    const long areaB = static_cast<long>(b.width) * b.height;
    if (areaA != areaB) return areaA < areaB;
    return a.width > b.width;
  });
  return sizes;
}

// Copies row by row, since the sheet's rows are longer than the picture's, at four bytes per
// pixel. The picture must lie wholly inside the sheet, as nothing is checked here.
void blit(engine::Bitmap& sheet, const engine::Bitmap& picture, Placement at) {
  for (int y = 0; y < picture.height(); ++y) {
    std::memcpy(sheet.pixel(at.x, at.y + y), picture.pixel(0, y),
                static_cast<size_t>(picture.width()) * 4);
  }
}

SubTexture describe(const std::string& name, const TrimmedFrame& frame, Placement at) {
  SubTexture sub;
  sub.name = name;
  sub.x = at.x;
  sub.y = at.y;
  sub.width = frame.pixels.width();
  sub.height = frame.pixels.height();
  sub.trimmed = frame.wasTrimmed();
  // The offsets are negated margins: with 3 columns trimmed at the left, frameX is -3.
  sub.frameX = -frame.left;
  sub.frameY = -frame.top;
  sub.frameWidth = frame.fullWidth;
  sub.frameHeight = frame.fullHeight;
  return sub;
}

std::string escapeAttribute(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::optional<PackedAtlas> packAtlas(const std::vector<NamedFrame>& frames, int maxSide) {
  std::vector<TrimmedFrame> trimmed;
  trimmed.reserve(frames.size());
  for (const NamedFrame& frame : frames) trimmed.push_back(trimTransparentMargins(frame.image));
  const UniquePictures unique = findUniquePictures(trimmed);

  std::vector<Box> boxes;
  long area = 0;
  for (const engine::Bitmap* picture : unique.pictures) {
    boxes.push_back({picture->width(), picture->height()});
    // Counts the same gaps as placeAll, so this sum is a lower bound on the sheet area.
    area += static_cast<long>(picture->width() + kGap) * (picture->height() + kGap);
  }
  for (const Box& size : sheetSizes(maxSide)) {
    // Skips sizes that cannot work without running the skyline. A single 100x50 picture needs 102
    // * 52 = 5304, so 64x64 (4096) is passed over; among the sizes of area 8192, 512x16 and 256x32
    // are too low and 128x64 is the first with room.
    if (static_cast<long>(size.width) * size.height < area) continue;
    const auto placements = placeAll(boxes, size.width, size.height);
    if (!placements) continue;
    PackedAtlas atlas;
    atlas.sheet = engine::Bitmap(size.width, size.height);
    for (size_t i = 0; i < unique.pictures.size(); ++i) {
      blit(atlas.sheet, *unique.pictures[i], (*placements)[i]);
    }
    for (size_t i = 0; i < frames.size(); ++i) {
      // Frames that share a picture get the same position, yet each keeps its own name and
      // margins.
      atlas.subTextures.push_back(
          describe(frames[i].name, trimmed[i], (*placements)[unique.pictureOfFrame[i]]));
    }
    return atlas;
  }
  return std::nullopt;
}

std::string atlasDescriptionXml(const PackedAtlas& atlas, const std::string& imagePath) {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  xml << "<TextureAtlas imagePath=\"" << escapeAttribute(imagePath) << "\">\n";
  for (const SubTexture& sub : atlas.subTextures) {
    xml << "  <SubTexture name=\"" << escapeAttribute(sub.name) << "\" x=\"" << sub.x
        << "\" y=\"" << sub.y << "\" width=\"" << sub.width << "\" height=\"" << sub.height
        << '"';
    if (sub.trimmed) {
      xml << " frameX=\"" << sub.frameX << "\" frameY=\"" << sub.frameY << "\" frameWidth=\""
          << sub.frameWidth << "\" frameHeight=\"" << sub.frameHeight << '"';
    }
    xml << "/>\n";
  }
  xml << "</TextureAtlas>\n";
  return xml.str();
}

}  // namespace atlas
