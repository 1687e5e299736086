/*
 * Converts between PNG data and Bitmap's packed RGBA rows with libpng. Reading uses the simplified
 * png_image calls, which report failure by return value; writing uses the lower-level calls, which
 * report it by jumping back to a setjmp point.
 */
#include "engine/bitmap/PngFile.h"

#include "engine/core/FileBytes.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// A damaged header can claim a picture far larger than memory; the game's
// largest pictures are 2048 x 2048, so anything above this is refused.
constexpr uint64_t kMostPixels = uint64_t{8192} * 8192;

}  // namespace

std::optional<Bitmap> decodePng(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return std::nullopt;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return std::nullopt;
  }
  // Multiplied in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass the limit. The check
  // comes before the bitmap takes its memory.
  if (uint64_t{image.width} * image.height > kMostPixels) {
    png_image_free(&image);
    return std::nullopt;
  }
  // Asks libpng to convert whatever the file holds, such as palette or grey, to 8-bit RGBA. The
  // row stride of 0 passed below means rows without gaps, as Bitmap stores them.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels().data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return bitmap;
}

std::optional<Bitmap> readPngFile(const std::string& path) {
  const auto bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  return decodePng(*bytes);
}

bool writePngFile(const std::string& path, const Bitmap& bitmap, int compressionLevel) {
  if (bitmap.empty()) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // A libpng error in any call below lands here with a non-zero result. png, info and file are set
  // before this point and not changed after it, so they still hold their values for the tidying
  // up.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_compression_level(png, compressionLevel);
  png_set_IHDR(png, info, bitmap.width(), bitmap.height(), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < bitmap.height(); ++y) {
    png_write_row(png, const_cast<png_bytep>(bitmap.pixel(0, y)));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Rows may still sit in the stdio buffer, so a full disk may show only at this flush.
  return std::fflush(file.get()) == 0;
}

}  // namespace engine
