// artreview: draws contact sheets of the art pack, one PNG per pack folder
// (split over several sheets when a folder is large), each picture or atlas
// frame shown in a labelled cell over a checkerboard, so a person can look
// the whole pack over quickly. Frames that share one rectangle show once.
//
//   artreview --pack <folder> --data <folder> --out <folder>

#include <cairo.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/bitmap/PngFile.h"
#include "tools/drawing/Render.h"

namespace fs = std::filesystem;

namespace {

// Side of the square picture area, in pixels; the caption strip of kLabel pixels sits below it.
constexpr int kCell = 180;
constexpr int kLabel = 28;
constexpr int kColumns = 10;
// With ten columns, a full sheet holds 120 cells.
constexpr int kRowsPerSheet = 12;

// One cell of a sheet: a region of a picture with its caption, and how many
// atlas frames share that region.
struct Cell {
  // Shared, so that the cells cut from one atlas use a single bitmap, which lives until the last
  // of them is gone.
  std::shared_ptr<engine::Bitmap> picture;
  // The region must lie inside the picture, because toSurface() does not check it.
  int x, y, width, height;
  std::string caption;
  int sharedBy = 1;

  std::string label() const { return sharedBy > 1 ? caption + " x" + std::to_string(sharedBy) : caption; }
};

// Copies one region into a new surface that the caller must destroy. cairo expects premultiplied
// channels, so each is scaled by alpha: 200 at alpha 128 becomes 100.
cairo_surface_t* toSurface(const engine::Bitmap& bitmap, int x, int y, int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      const uint8_t* p = bitmap.pixel(x + col, y + row);
      const uint32_t a = p[3];
      const uint32_t argb = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
      std::memcpy(data + row * stride + col * 4, &argb, 4);
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

void drawCell(artgen::Canvas& canvas, const Cell& cell, double left, double top) {
  // The squares are 15 pixels wide, so 12 by 12 of them fill the 180-pixel area exactly.
  for (int cy = 0; cy < kCell; cy += 15) {
    for (int cx = 0; cx < kCell; cx += 15) {
      canvas.rect(left + cx, top + cy, 15, 15);
      canvas.fill(artgen::Colour::hex(((cx + cy) / 15) % 2 ? 0xCCCCCC : 0xF4F4F4));
    }
  }
  cairo_surface_t* surface = toSurface(*cell.picture, cell.x, cell.y, cell.width, cell.height);
  // The cap of 1.0 keeps small pictures at their own size. A 360 x 100 region gets 0.5, is drawn
  // as 180 x 50, and is centred with 65 pixels free above and below.
  const double fit = std::min(1.0, static_cast<double>(kCell) / std::max(cell.width, cell.height));
  cairo_t* cr = canvas.raw();
  cairo_save(cr);
  cairo_translate(cr, left + (kCell - cell.width * fit) / 2, top + (kCell - cell.height * fit) / 2);
  cairo_scale(cr, fit, fit);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_paint(cr);
  // The canvas draws through this same context, so the caption below would be moved and scaled too
  // without the restore.
  cairo_restore(cr);
  cairo_surface_destroy(surface);
  canvas.text(cell.label(), left + kCell / 2.0, top + kCell + kLabel / 2.0, 13,
              artgen::Colour::hex(0x222222), kCell - 4);
}

bool writeSheet(const std::vector<Cell>& cells, const fs::path& path) {
  // Rounds up, so 25 cells take three rows.
  const int rows = static_cast<int>((cells.size() + kColumns - 1) / kColumns);
  // Each cell takes 188 x 216 pixels with its gap, plus 8 at the far edges, so a full sheet is
  // 1888 x 2600. The width stays the same even for a single cell.
  const engine::Bitmap sheet =
      artgen::render(kColumns * (kCell + 8) + 8, rows * (kCell + kLabel + 8) + 8, [&](artgen::Canvas& c) {
        c.paint(artgen::Colour::hex(0xFFFFFF));
        for (size_t i = 0; i < cells.size(); ++i) {
          // Cells run left to right, then down: index 13 is column 3 of row 1, at (572, 224).
          drawCell(c, cells[i], 8 + (i % kColumns) * (kCell + 8.0), 8 + (i / kColumns) * (kCell + kLabel + 8.0));
        }
      });
  return engine::writePngFile(path.string(), sheet, 3);
}

// Every distinct rectangle of an atlas, captioned with its first frame name
// and how many frames share it.
void addAtlasCells(const std::shared_ptr<engine::Bitmap>& picture, const pugi::xml_document& xml,
                   const std::string& atlasName, std::vector<Cell>& cells) {
  // Holds positions in cells rather than pointers, because push_back may move the elements.
  std::map<std::tuple<int, int, int, int>, size_t> seen;
  for (pugi::xml_node sub : xml.child("TextureAtlas").children("SubTexture")) {
    const auto key = std::make_tuple(sub.attribute("x").as_int(), sub.attribute("y").as_int(),
                                     sub.attribute("width").as_int(), sub.attribute("height").as_int());
    if (auto it = seen.find(key); it != seen.end()) {
      ++cells[it->second].sharedBy;
      continue;
    }
    const auto [x, y, w, h] = key;
    // An absent attribute reads as 0, so an entry without a width or height is dropped here along
    // with those that reach outside the picture.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > picture->width() || y + h > picture->height()) continue;
    // The size before push_back is the position the new cell will take, so this line must come
    // first.
    seen.emplace(key, cells.size());
    cells.push_back({picture, x, y, w, h, atlasName + ":" + sub.attribute("name").as_string()});
  }
}

// Maps each imagePath to the description that names it. main() looks pictures up by bare file
// name, so a path with a folder in it would not match.
std::map<std::string, fs::path> descriptionsByPicture(const fs::path& folder) {
  std::map<std::string, fs::path> byPicture;
  for (const auto& entry : fs::directory_iterator(folder)) {
    pugi::xml_document xml;
    // Files that do not parse as XML are passed over.
    if (!xml.load_file(entry.path().c_str())) continue;
    byPicture[xml.child("TextureAtlas").attribute("imagePath").as_string()] = entry.path();
  }
  return byPicture;
}

}  // namespace

int main(int argc, char** argv) {
  // The three options are accepted only in this order.
  if (argc != 7 || std::strcmp(argv[1], "--pack") != 0 || std::strcmp(argv[3], "--data") != 0 ||
      std::strcmp(argv[5], "--out") != 0) {
    std::fprintf(stderr, "usage: artreview --pack <folder> --data <folder> --out <folder>\n");
    return 2;
  }
  const fs::path pack = argv[2];
  const fs::path out = argv[6];
  fs::create_directories(out);
  const auto descriptions = descriptionsByPicture(fs::path(argv[4]) / "descriptions");
  std::map<std::string, std::vector<Cell>> cellsByFolder;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(pack)) {
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  }
  // Directory iteration has no fixed order, so sorting keeps the cells in the same places from one
  // run to the next.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    auto loaded = engine::readPngFile(file.string());
    if (!loaded) continue;
    const auto picture = std::make_shared<engine::Bitmap>(std::move(*loaded));
    // Grouping is by the picture's own folder relative to the pack, so nested folders get sheets
    // of their own.
    std::vector<Cell>& cells = cellsByFolder[fs::relative(file.parent_path(), pack).string()];
    const auto described = descriptions.find(file.filename().string());
    pugi::xml_document xml;
    // A picture without a usable description falls through to a single cell showing all of it.
    if (described != descriptions.end() && xml.load_file(described->second.c_str())) {
      addAtlasCells(picture, xml, file.stem().string(), cells);
    } else {
      cells.push_back({picture, 0, 0, picture->width(), picture->height(), file.filename().string()});
    }
  }
  bool good = true;
  for (const auto& [folder, cells] : cellsByFolder) {
    const size_t perSheet = kColumns * kRowsPerSheet;
    // 250 cells make sheets 1 and 2 with 120 cells each and sheet 3 with the last 10.
    for (size_t first = 0, sheet = 1; first < cells.size(); first += perSheet, ++sheet) {
      const std::vector<Cell> part(cells.begin() + first, cells.begin() + std::min(cells.size(), first + perSheet));
      std::string name = folder;
      // The sheets all go into one folder, so a nested name such as a/b becomes a_b-1.png.
      std::replace(name.begin(), name.end(), '/', '_');
      // writeSheet() stands on the left of && so that it still runs after an earlier sheet has
      // failed.
      good = writeSheet(part, out / (name + "-" + std::to_string(sheet) + ".png")) && good;
    }
  }
  std::printf("artreview: contact sheets in %s\n", out.c_str());
  return good ? 0 : 1;
}
