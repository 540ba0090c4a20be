/*
 * Loads emoji pictures into Cairo surfaces and paints them, or a drawn trilobite, centred on a
 * point. A picture's path is found first, then its pixels are converted to Cairo's premultiplied
 * form, and the surface can be painted at any size. Both painters save and restore the context, so
 * the caller's transform and colours survive, though the trilobite uses up the current path.
 */
#include "bake/space/art_pictures.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "bake/files.h"
#include "bake/pictures/picture_files.h"

namespace geo::bake {

// Some names carry the suffix -fe0f, so both are tried. If neither exists the plain path is
// returned, which gives the reader's failure a file to name.
std::string EmojiPath(const Folders& folders, const std::string& code_point) {
  const std::string stem = folders.Package("@lobehub/fluent-emoji-3d/assets/") + code_point;
  for (const char* suffix : {".webp", "-fe0f.webp"}) {
    if (FileExists(stem + suffix)) return stem + suffix;
  }
  return stem + ".webp";
}

Result<cairo_surface_t*> EmojiSurface(const Folders& folders, const std::string& code_point) {
  const std::string path = EmojiPath(folders, code_point);
  auto picture = ReadPicture(path);
  if (!picture) return Failure{picture.error()};
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture->width, picture->height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < picture->height; ++y) {
    // Rows are found by stride, since Cairo may pad them beyond width * 4 bytes.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < picture->width; ++x) {
      const std::uint8_t* p = picture->At(x, y);
      const std::uint32_t a = p[3];
      auto pre = [a](std::uint8_t c) { return static_cast<std::uint32_t>(c) * a / 255; };
      // Cairo wants colour already multiplied by alpha: 200 at alpha 128 is stored as 100.
      // Shifting into a whole 32-bit value suits either byte order.
      row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
    }
  }
  // Tells Cairo that the pixels were changed behind its back.
  cairo_surface_mark_dirty(surface);
  return surface;
}

void PaintSquare(cairo_t* cr, cairo_surface_t* picture, double x, double y, double size,
                 double alpha) {
  const int w = cairo_image_surface_get_width(picture);
  const int h = cairo_image_surface_get_height(picture);
  // The longer side fills the square: 200 by 100 at size 50 is painted 50 by 25.
  const double scale = size / std::max(w, h);
  cairo_save(cr);
  cairo_translate(cr, x - w * scale / 2, y - h * scale / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void PaintTrilobite(cairo_t* cr, double x, double y, double size) {
  const double w = size * 0.62, h = size * 0.9;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The body: an oval, darker at its edge.
  cairo_pattern_t* shade = cairo_pattern_create_radial(-w * 0.15, -h * 0.2, 0, 0, 0, h * 0.55);
  cairo_pattern_add_color_stop_rgb(shade, 0, 0.78, 0.62, 0.45);
  cairo_pattern_add_color_stop_rgb(shade, 1, 0.42, 0.3, 0.2);
  // The scale applies only while the unit circle is added to the path; restoring it before the
  // stroke keeps the outline equally thick all round.
  cairo_save(cr);
  cairo_scale(cr, w / 2, h / 2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source(cr, shade);
  // Keeps the oval's path for the outline below.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.3, 0.2, 0.12);
  cairo_set_line_width(cr, size * 0.02);
  cairo_stroke(cr);
  cairo_pattern_destroy(shade);
  // The head shield and its eyes.
  cairo_set_source_rgb(cr, 0.3, 0.2, 0.12);
  cairo_move_to(cr, -w / 2 * 0.95, -h * 0.18);
  cairo_curve_to(cr, -w * 0.2, -h * 0.08, w * 0.2, -h * 0.08, w / 2 * 0.95, -h * 0.18);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_arc(cr, side * w * 0.2, -h * 0.3, size * 0.035, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // The three lobes that name it, and the segments across them.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * w * 0.15, -h * 0.12);
    cairo_line_to(cr, side * w * 0.1, h * 0.42);
    cairo_stroke(cr);
  }
  cairo_set_line_width(cr, size * 0.014);
  for (int i = 0; i < 8; ++i) {
    const double sy = -h * 0.05 + i * h * 0.06;
    // Half the oval's width at this height, from the ellipse equation, less 8% so that the line
    // stops inside the edge.
    const double half = w / 2 * std::sqrt(std::max(0.0, 1 - std::pow(2 * sy / h, 2))) * 0.92;
    cairo_move_to(cr, -half, sy);
    cairo_line_to(cr, half, sy);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace geo::bake
