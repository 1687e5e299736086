/*
 * Converts between cairo's premultiplied ARGB surfaces and bitmaps with straight alpha. render()
 * gives the draw callback a Canvas on a new surface and reads the finished pixels back.
 * paintPicture() goes the other way, copying a bitmap into a temporary surface and painting that.
 */
#include "tools/drawing/Render.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>

namespace artgen {
namespace {

uint8_t unpremultiply(uint32_t channel, uint32_t alpha) {
  // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 =
  // 128. Alpha must not be 0, which the caller handles separately.
  return static_cast<uint8_t>((channel * 255 + alpha / 2) / alpha);
}

engine::Bitmap toStraightRgba(cairo_surface_t* surface, int width, int height) {
  engine::Bitmap bitmap(width, height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t argb;
      // cairo stores a pixel as one native-endian word, so reading it whole keeps alpha in the top
      // byte on every machine. Rows are stride bytes apart, which may exceed width * 4.
      std::memcpy(&argb, data + y * stride + x * 4, 4);
      const uint32_t a = argb >> 24;
      uint8_t* out = bitmap.pixel(x, y);
      if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      out[0] = unpremultiply((argb >> 16) & 0xFF, a);
      out[1] = unpremultiply((argb >> 8) & 0xFF, a);
      out[2] = unpremultiply(argb & 0xFF, a);
      out[3] = static_cast<uint8_t>(a);
    }
  }
  return bitmap;
}

uint32_t premultipliedArgb(const uint8_t* rgba) {
  const uint32_t a = rgba[3];
  const auto times = [a](uint32_t channel) { return (channel * a + 127) / 255; };
  return a << 24 | times(rgba[0]) << 16 | times(rgba[1]) << 8 | times(rgba[2]);
}

}  // namespace

void paintPicture(Canvas& canvas, const engine::Bitmap& picture) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width(), picture.height());
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const uint32_t argb = premultipliedArgb(picture.pixel(x, y));
      std::memcpy(data + y * stride + x * 4, &argb, 4);
    }
  }
  // Tells cairo that the pixels were changed behind its back.
  cairo_surface_mark_dirty(surface);
  cairo_set_source_surface(canvas.raw(), surface, 0, 0);
  cairo_paint(canvas.raw());
  cairo_surface_destroy(surface);
}

engine::Bitmap render(int width, int height, const Draw& draw) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  Canvas canvas(cr, width, height);
  draw(canvas);
  cairo_destroy(cr);
  // Finishes any pending drawing before the pixels are read directly.
  cairo_surface_flush(surface);
  engine::Bitmap bitmap = toStraightRgba(surface, width, height);
  cairo_surface_destroy(surface);
  return bitmap;
}

}  // namespace artgen
