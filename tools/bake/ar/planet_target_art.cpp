// The planets' AR picture: a map of Mars from the package openuniverse-common, with its name,
// its great features named where they lie and a few figures, on the course's deep blue.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <numbers>
#include <string>

#include "bake/ar/ar_target_art.h"
#include "bake/pictures/picture_files.h"
#include "platform/base/log.h"

namespace geo::bake {
namespace {

constexpr const char* kMarsMap = "/usr/share/openuniverse/textures/mars.jpg";
constexpr Color kTop = Color::Hex(0x0A1630), kBottom = Color::Hex(0x14305C);
constexpr Color kText = Color::Hex(0xF4F8FF), kSoft = Color::Hex(0xA9C0E4);
constexpr Color kAccent = Color::Hex(0xFFC43D);

// Lays the text out in a box `width` wide with its top left corner, not its baseline, at (x, y).
// It leaves its own colour and current point in the context, so a caller sets its colour again
// before drawing.
void Words(cairo_t* cairo, const std::string& text, int pixels, bool bold, Color colour, double x,
           double y, double width) {
  PangoLayout* layout = pango_cairo_create_layout(cairo);
  const std::string font = std::string("Noto Sans CJK SC ") + (bold ? "Bold " : "Regular ") +
                           std::to_string(pixels) + "px";
  // The px suffix makes the size absolute, free of the font resolution. The layout takes a copy of
  // the description, which can therefore be freed at once.
  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_text(layout, text.c_str(), -1);
  cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, colour.a);
  cairo_move_to(cairo, x, y);
  pango_cairo_show_layout(cairo, layout);
  g_object_unref(layout);
}

// Stretches the whole picture over the box, each axis by its own factor, so the box must have the
// picture's proportions to avoid distortion.
void PaintMap(cairo_t* cairo, const Picture& map, double x, double y, double width, double height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, map.width, map.height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int row = 0; row < map.height; ++row) {
    // Rows are stepped by cairo's stride, which may be wider than the pixels alone need.
    auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(row) * stride);
    for (int column = 0; column < map.width; ++column) {
      const std::uint8_t* in = map.At(column, row);
      // Cairo wants each pixel as one native 32-bit word with red above green above blue: the
      // bytes B0 60 3A become 0xFFB0603A.
      out[column] = 0xFF000000u | unsigned(in[0]) << 16 | unsigned(in[1]) << 8 | in[2];
    }
  }
  cairo_surface_mark_dirty(surface);
  // The clip, the shift and the scale hold for the map only; without the restore below, later
  // drawing would be moved and cut off too.
  cairo_save(cairo);
  cairo_rectangle(cairo, x, y, width, height);
  cairo_clip(cairo);
  cairo_translate(cairo, x, y);
  cairo_scale(cairo, width / map.width, height / map.height);
  // The source is fixed to the coordinates in force when it is set, so this follows the scaling,
  // and the filter follows it because it belongs to the pattern made here.
  cairo_set_source_surface(cairo, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
  cairo_paint(cairo);
  cairo_restore(cairo);
  cairo_surface_destroy(surface);
}

}  // namespace

// Draws in fixed coordinates of 1200 × 900, so the caller's context must already map that area
// onto its surface. Later layers cover earlier ones: sky, titles, map, graticule, features,
// figures, frame.
void DrawMarsTarget(cairo_t* cairo, const TargetSources&, int) {
  constexpr double kWidth = 1200, kHeight = 900;
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHeight);
  cairo_pattern_add_color_stop_rgb(sky, 0, kTop.r, kTop.g, kTop.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, kBottom.r, kBottom.g, kBottom.b);
  cairo_set_source(cairo, sky);
  cairo_paint(cairo);
  cairo_pattern_destroy(sky);

  Words(cairo, "火星", 92, true, kText, 64, 36, 400);
  Words(cairo, "AR 行星 · 对准这张图，火星就会浮在图上", 30, false, kAccent, 64, 160, 900);
  // The map, longitude −180 … 180 across, as the package's picture runs.
  constexpr double kMapX = 64, kMapY = 230, kMapWidth = 1072, kMapHeight = 536;
  // Read once on the first call and kept for the life of the process, even when the read failed
  // and the two plain pixels stand in. They have the map's 2:1 shape, so the rest is drawn as
  // usual.
  static const Picture map = [] {
    auto read = ReadPicture(kMarsMap);
    if (!read) Log::Warning("the Mars map is missing: {}", read.error());
    return read ? std::move(*read) : Picture(2, 1, Color::Hex(0xB0603A));
  }();
  PaintMap(cairo, map, kMapX, kMapY, kMapWidth, kMapHeight);
  // A graticule every 30°, and the great features named where they lie.
  cairo_set_source_rgba(cairo, 1, 1, 1, 0.35);
  cairo_set_line_width(cairo, 1.5);
  // The lines gather in one path and are stroked together, so the crossings are no brighter than
  // the lines. Longitude 0 falls at x = 64 + 180 / 360 × 1072 = 600.
  for (int lon = -150; lon <= 150; lon += 30) {
    const double x = kMapX + (lon + 180) / 360.0 * kMapWidth;
    cairo_move_to(cairo, x, kMapY);
    cairo_line_to(cairo, x, kMapY + kMapHeight);
  }
  for (int lat = -60; lat <= 60; lat += 30) {
    const double y = kMapY + (90 - lat) / 180.0 * kMapHeight;
    cairo_move_to(cairo, kMapX, y);
    cairo_line_to(cairo, kMapX + kMapWidth, y);
  }
  cairo_stroke(cairo);
  struct Feature {
    const char* name;
    double lon, lat;  // east, north
  };
  constexpr Feature kFeatures[] = {
      {"奥林匹斯山", -134, 18}, {"水手号峡谷", -65, -12}, {"希腊平原", 70, -42},
      {"乌托邦平原", 118, 47},  {"大瑟提斯高原", 70, 9},  {"塔尔西斯高原", -112, 6},
  };
  // Uses the graticule's formulas, so both must change together. Longitude −134, latitude 18 gives
  // x ≈ 201 and y ≈ 444.
  for (const Feature& f : kFeatures) {
    const double x = kMapX + (f.lon + 180) / 360.0 * kMapWidth;
    const double y = kMapY + (90 - f.lat) / 180.0 * kMapHeight;
    cairo_arc(cairo, x, y, 7, 0, 2 * std::numbers::pi);
    // Set anew for each dot, because Words leaves the label's colour behind.
    cairo_set_source_rgba(cairo, kAccent.r, kAccent.g, kAccent.b, 1);
    cairo_fill(cairo);
    Words(cairo, f.name, 26, true, kText, x + 12, y - 18, 260);
  }
  Words(cairo, "直径约6792千米 · 公转周期约687天 · 自转周期24时37分 · 卫星2颗", 28, false, kSoft,
        64, 792, 1100);
  cairo_set_source_rgba(cairo, kAccent.r, kAccent.g, kAccent.b, 1);
  cairo_set_line_width(cairo, 6);
  // The 6 wide line is centred on its path, so an inset of 3 puts its outer side exactly on the
  // picture's edge.
  cairo_rectangle(cairo, 3, 3, kWidth - 6, kHeight - 6);
  cairo_stroke(cairo);
}

}  // namespace geo::bake
