/*
 * Copies a Cairo image into a Picture, row by row by Cairo's own stride, after a flush that
 * completes pending drawing.
 */
#include "bake/pictures/cairo_picture.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

namespace geo::bake {

Picture PictureFromCairo(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = row[x];
      const unsigned a = pixel >> 24;
      std::uint8_t* out = picture.At(x, y);
      for (int c = 0; c < 3; ++c) {
        const unsigned v = (pixel >> (16 - 8 * c)) & 255;
        // Undoes the premultiplication, rounding to the nearest: 100 at alpha 128 becomes (25500 +
        // 64) / 128 = 199. Alpha 0 would divide by zero and gives black; the cap holds a channel
        // larger than its alpha at 255.
        out[c] = static_cast<std::uint8_t>(a == 0 ? 0 : std::min(255u, (v * 255 + a / 2) / a));
      }
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  return picture;
}

}  // namespace geo::bake
