/*
 * Draws the AR target pictures with Cairo and Pango: the globe, colouring map, avatar stage, solar
 * system and cube faces. LoadTargetSources reads the day earth and the map shapes, TargetArts
 * pairs a name and size with a draw function, and DrawTarget runs that function on a new surface
 * and turns the result into a Picture. The helpers in the art namespace all work on one Cairo
 * context, whose colour, line width, clip and path carry over from call to call. The order of
 * drawing therefore matters twice: later paint covers earlier paint, and a leftover path or clip
 * affects what comes next.
 */
#include "bake/ar/ar_target_art.h"

#include "bake/ar/ar_art_kit.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>

#include "bake/maps/echarts_geojson.h"
#include "bake/pictures/cairo_picture.h"
#include "bake/pictures/picture_files.h"

namespace geo::bake {
namespace art {

// The alpha multiplies the colour's own, so an opaque colour with 0.92 ends at 0.92. The call
// replaces the context's source, including a gradient set earlier.
void SetColour(cairo_t* cairo, Color colour, double alpha) {
  cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, colour.a * alpha);
}

// Lays out text in a box `width` wide from (x, y); gives its height in pixels.
double DrawText(cairo_t* cairo, const std::string& text, const std::string& font, Color colour,
                double x, double y, double width, PangoAlignment align) {
  PangoLayout* layout = pango_cairo_create_layout(cairo);
  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  pango_layout_set_font_description(layout, description);
  // The layout holds its own copy of the description, so this one can go at once.
  pango_font_description_free(description);
  // Pango counts in units of 1/PANGO_SCALE pixel, so the pixel width has to be scaled up before it
  // is cut to an int.
  pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
  // Lines break between words where they can, and inside a word that is wider than the box.
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_alignment(layout, align);
  pango_layout_set_text(layout, text.c_str(), -1);
  int text_width = 0, text_height = 0;
  pango_layout_get_pixel_size(layout, &text_width, &text_height);
  SetColour(cairo, colour);
  // The point is the top left of the text box, not the baseline. It stays in the context as the
  // current point, so a bare cairo_arc after this call would be joined to it by a line; begin a
  // new path or sub-path first.
  cairo_move_to(cairo, x, y);
  pango_cairo_show_layout(cairo, layout);
  g_object_unref(layout);
  return text_height;
}

// The px suffix makes Pango take the size as absolute pixels; a bare number would be points and
// would scale with the font resolution.
std::string Font(const char* style, int pixels) {
  return std::string("Noto Sans CJK SC ") + style + " " + std::to_string(pixels) + "px";
}

// Only adds the outline to the path; the caller fills or strokes it. Four quarter turns run
// clockwise from the top right corner, Cairo joins them with the straight sides, and closing the
// path draws the top. The radius must not exceed half the shorter side, or the sides would run
// backwards.
void RoundedRect(cairo_t* cairo, double x, double y, double width, double height, double radius) {
  // Drops the current point, so that no line leads from earlier drawing to the first arc.
  cairo_new_sub_path(cairo);
  cairo_arc(cairo, x + width - radius, y + radius, radius, -kPi / 2, 0);
  cairo_arc(cairo, x + width - radius, y + height - radius, radius, 0, kPi / 2);
  cairo_arc(cairo, x + radius, y + height - radius, radius, kPi / 2, kPi);
  cairo_arc(cairo, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cairo);
}

// Premultiplied ARGB in native order, as Cairo keeps an image.
cairo_surface_t* SurfaceOf(const Picture& picture) {
  // The caller owns the surface and must destroy it.
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  // A row may be padded beyond width × 4 bytes, so rows are found through the stride.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* in = picture.At(x, y);
      const unsigned a = in[3];
      // Adding 127 rounds to nearest: 100 at alpha 130 gives 13127 / 255 = 51, where plain
      // division would give 50. A full 255 gives exactly a, so no channel exceeds its alpha, as
      // premultiplied pixels require.
      const auto pre = [a](unsigned v) { return (v * a + 127) / 255; };
      row[x] = a << 24 | pre(in[0]) << 16 | pre(in[1]) << 8 | pre(in[2]);
    }
  }
  // The pixels were written behind Cairo's back, so it must be told to drop anything it has cached
  // for the surface.
  cairo_surface_mark_dirty(surface);
  return surface;
}

// The picture stretched over the rectangle.
void PaintPicture(cairo_t* cairo, const Picture& picture, double x, double y, double width,
                  double height) {
  cairo_surface_t* surface = SurfaceOf(picture);
  cairo_save(cairo);
  // Moving before scaling keeps x and y in page units. Both must precede setting the source,
  // because Cairo fixes a source's place by the transform in force at that moment.
  cairo_translate(cairo, x, y);
  cairo_scale(cairo, width / picture.width, height / picture.height);
  cairo_set_source_surface(cairo, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
  // Paint covers the whole clip, but a surface source is clear beyond its edges, so only the
  // rectangle changes.
  cairo_paint(cairo);
  cairo_restore(cairo);
  cairo_surface_destroy(surface);
}

// Adds each ring as a closed sub-path and neither clears the path nor paints. Callers can thus
// gather many shapes for a single stroke, or fill one with the even-odd rule so that its inner
// rings become holes.
void PathShape(cairo_t* cairo, const Shape& shape, const Project& project) {
  for (const Polygon& polygon : shape.polygons) {
    for (const Ring& ring : polygon.rings) {
      for (size_t i = 0; i < ring.size(); ++i) {
        const auto [x, y] = project(ring[i]);
        if (i == 0) {
          cairo_move_to(cairo, x, y);
        } else {
          cairo_line_to(cairo, x, y);
        }
      }
      cairo_close_path(cairo);
    }
  }
}

// The backdrop gradient under a scatter of stars of every size; the seed keeps each picture's
// own sky, so no two pictures share a pattern.
void StarryBackdrop(cairo_t* cairo, int width, int height, unsigned seed, int stars) {
  // The axis runs from the top left corner to 0.3 of the width at the bottom, which tilts the
  // bands slightly. Beyond the two ends the gradient keeps its end colours.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, width * 0.3, height);
  cairo_pattern_add_color_stop_rgb(sky, 0, kBackdropTop.r, kBackdropTop.g, kBackdropTop.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, kBackdropBottom.r, kBackdropBottom.g, kBackdropBottom.b);
  cairo_set_source(cairo, sky);
  cairo_paint(cairo);
  cairo_pattern_destroy(sky);
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < stars; ++i) {
    // The cube favours small stars: a draw of 0.5 gives a radius of 0.6 + 2.6 × 0.125 = 0.925, so
    // half of them are smaller than that, while the largest approach 3.2.
    const double size = 0.6 + 2.6 * std::pow(unit(random), 3);
    cairo_arc(cairo, unit(random) * width, unit(random) * height, size, 0, 2 * kPi);
    // About 15 stars in 100 take the accent colour; opacity runs from 0.35 to 1.
    SetColour(cairo, unit(random) < 0.15 ? kAccent : kText, 0.35 + 0.65 * unit(random));
    cairo_fill(cairo);
  }
}

// A rounded frame in the edge colour with accent brackets at the corners, inset from the
// picture's edge, so that the picture's outline is easy to find.
void Frame(cairo_t* cairo, int width, int height, Color edge, Color accent) {
  // A stroke lies half on either side of its path, so the 8-pixel frame covers 10 to 18 pixels
  // from the edge. The brackets, 12 wide and centred 18 in, cover 12 to 24.
  constexpr double kInset = 14, kLine = 8, kBracket = 70;
  RoundedRect(cairo, kInset, kInset, width - 2 * kInset, height - 2 * kInset, 28);
  SetColour(cairo, edge);
  cairo_set_line_width(cairo, kLine);
  cairo_stroke(cairo);
  SetColour(cairo, accent);
  cairo_set_line_width(cairo, kLine + 4);
  // The round cap stays set on the context after this function, which is one more reason to draw
  // the frame last.
  cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
  const double left = kInset + 4, top = kInset + 4, right = width - kInset - 4,
               bottom = height - kInset - 4;
  // Each row is a corner followed by the x and y directions that lead inwards from it, so one loop
  // body serves all four.
  const double corners[4][4] = {
      {left, top, 1, 1}, {right, top, -1, 1}, {left, bottom, 1, -1}, {right, bottom, -1, -1}};
  for (const auto& c : corners) {
    cairo_move_to(cairo, c[0], c[1] + c[3] * kBracket);
    cairo_line_to(cairo, c[0], c[1]);
    cairo_line_to(cairo, c[0] + c[2] * kBracket, c[1]);
    cairo_stroke(cairo);
  }
}

// The earth seen from afar over (lon, lat): a disc of radius pixels, sunlit from the upper
// left, with a net every 15° and a bright rim. Clear outside the disc.
Picture OrthographicEarth(const Picture& earth, int radius, float centre_lon, float centre_lat) {
  // Works backwards from the pixels: each pixel inside the disc is lifted to a point on the unit
  // sphere, turned back to longitude and latitude, and coloured from the flat map. Going this way
  // leaves no gaps, which plotting map pixels forwards would.
  const int size = 2 * radius;
  Picture disc(size, size);
  const double lat0 = centre_lat * kPi / 180, lon0 = centre_lon * kPi / 180;
  const double light[3] = {-0.55, 0.6, 0.58};  // x right, y up, z towards the viewer
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      // Pixel centres in units of the radius, with y turned to point up. At radius 350 the first
      // column lies at -349.5 / 350 = -0.9986.
      const double x = (px + 0.5 - radius) / radius, y = (radius - py - 0.5) / radius;
      const double r2 = x * x + y * y;
      // Pixels outside the disc are never written.
      if (r2 > 1) continue;
      const double z = std::sqrt(1 - r2);
      // Back to lon/lat: undo the tilt to the centre latitude, then the turn to its longitude.
      const double lat = std::asin(y * std::cos(lat0) + z * std::sin(lat0));
      // Check at the middle of the disc: x = y = 0 and z = 1 give the latitude asin(sin lat0) =
      // lat0 and a turn of atan2(0, cos lat0) = 0, so the given centre comes back.
      const double lon = lon0 + std::atan2(x, z * std::cos(lat0) - y * std::sin(lat0));
      // The map's left edge is 180°W. Longitudes past the date line wrap through the floor: 195°
      // gives 1.042, which becomes 0.042, the same place as 165°W.
      double u = lon / (2 * kPi) + 0.5;
      u -= std::floor(u);
      // The north pole is v = 0 and the south pole v = 1.
      const double v = 0.5 - lat / kPi;
      Color colour = earth.Sample(static_cast<float>(u), static_cast<float>(v));
      // The light vector is very nearly of unit length, so this is the cosine of the angle to the
      // light, with the night side held at 0.
      const double lit = std::clamp(x * light[0] + y * light[1] + z * light[2], 0.0, 1.0);
      // Night keeps 0.35 of the colour. Full light reaches 1.2, brighter than the source, so the
      // channels are capped at 1 below.
      const double shade = 0.35 + 0.85 * lit;
      // The net: lines of a little over one pixel wherever a multiple of 15° passes.
      const double lon_deg = lon * 180 / kPi, lat_deg = lat * 180 / kPi;
      // Degrees covered by one pixel: about 0.16 at the centre for radius 350, growing as the
      // surface turns away. The floor of 0.2 on z limits the growth to five times and avoids
      // dividing by zero at the rim.
      const double pixel_deg = 180 / kPi / radius / std::max(z, 0.2);
      const auto near_line = [&](double degrees, double step) {
        // Distance in degrees to the nearest multiple of step: for 107 and 15, 107 / 15 = 7.133
        // lies 0.133 steps off, which is 2°.
        const double off = std::abs(degrees / step - std::round(degrees / step)) * step;
        // Full strength within 0.2 pixel of the line, fading to nothing at 1.2 pixels, which
        // smooths the edges.
        return std::clamp(1.2 - off / pixel_deg, 0.0, 1.0);
      };
      // Meridians crowd together near the poles; the cosine of the latitude fades them there, so
      // they don't merge into a bright blot.
      const double net = std::max(near_line(lon_deg, 15) * std::cos(lat), near_line(lat_deg, 15));
      // Zero at the centre and 1 at the edge. The cube keeps the glow in a thin ring: at z = 0.5
      // it is still only 0.125.
      const double rim = std::pow(1 - z, 3);
      // Net and rim are added after the shading, so they show on the night side too. The alpha is
      // the distance to the edge in pixels, capped at 1, so just the outermost pixel is softened.
      Color out{static_cast<float>(std::min(1.0, colour.r * shade + 0.25 * net + 0.3 * rim)),
                static_cast<float>(std::min(1.0, colour.g * shade + 0.3 * net + 0.45 * rim)),
                static_cast<float>(std::min(1.0, colour.b * shade + 0.35 * net + 0.8 * rim)),
                static_cast<float>(std::clamp((1 - std::sqrt(r2)) * radius, 0.0, 1.0))};
      disc.Set(px, py, out);
    }
  }
  return disc;
}

// One fact card of the side column: an accent disc with a glyph, a figure and its words.
double FactCard(cairo_t* cairo, double x, double y, double width, const std::string& glyph,
                const std::string& figure, const std::string& words, Color badge) {
  // The height is fixed and returned so that the caller can stack cards; the texts are not
  // measured, and long words would run out of the card.
  constexpr double kHeight = 118;
  RoundedRect(cairo, x, y, width, kHeight, 22);
  SetColour(cairo, kCard, 0.92);
  // Keeps the outline for the border stroke below.
  cairo_fill_preserve(cairo);
  SetColour(cairo, kEdge);
  cairo_set_line_width(cairo, 3);
  cairo_stroke(cairo);
  cairo_arc(cairo, x + 56, y + kHeight / 2, 34, 0, 2 * kPi);
  SetColour(cairo, badge);
  cairo_fill(cairo);
  // The text box is 68 wide from x + 22, exactly the span of the disc of radius 34 around x + 56,
  // so centring the text centres the glyph on it.
  DrawText(cairo, glyph, Font("Bold", 34), kInk, x + 22, y + kHeight / 2 - 26, 68,
           PANGO_ALIGN_CENTER);
  DrawText(cairo, figure, Font("Bold", 36), kText, x + 106, y + 14, width - 120);
  DrawText(cairo, words, Font("Regular", 22), kTextDim, x + 108, y + 66, width - 120);
  return kHeight;
}

}  // namespace art

namespace {

using namespace art;

// The unnamed int is the index that the shared draw signature carries; only the cube faces use it.
void DrawGlobe(cairo_t* cairo, const TargetSources& sources, int) {
  constexpr int kWidth = 1200, kHeight = 900;
  StarryBackdrop(cairo, kWidth, kHeight, 11, 520);
  // A faint glow behind the earth.
  cairo_pattern_t* glow = cairo_pattern_create_radial(450, 480, 300, 450, 480, 430);
  // The glow fades from radius 300 to 430 around (450, 480). The earth painted next has radius 350
  // and the same centre, so just the outer ring remains visible.
  cairo_pattern_add_color_stop_rgba(glow, 0, 0.35, 0.6, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.35, 0.6, 1, 0);
  cairo_set_source(cairo, glow);
  cairo_paint(cairo);
  cairo_pattern_destroy(glow);
  // Radius 350 gives a 700-pixel picture, painted below at 700 by 700, so it is not resampled to
  // another size.
  const Picture earth = OrthographicEarth(sources.day_earth, 350, 105, 22);
  PaintPicture(cairo, earth, 100, 130, 700, 700);

  DrawText(cairo, "地球仪", Font("Bold", 76), kText, 70, 40, 500);
  DrawText(cairo, "AR 识别图 · 用摄像头对准整张图", Font("Regular", 26), kAccent, 74, 142, 520);
  double y = 120;
  const double x = 820, width = 330;
  // Each card moves y on by 118 + 22 = 140, so the tops fall at 120, 260, 400 and 540, and the
  // closing text follows at 686.
  y += FactCard(cairo, x, y, width, "径", "6371 千米", "地球的平均半径", kAccent) + 22;
  y += FactCard(cairo, x, y, width, "周", "约 4 万千米", "赤道的周长", kGreen) + 22;
  y += FactCard(cairo, x, y, width, "转", "约 24 小时", "自西向东自转一周", Color::Hex(0x6FB7FF)) +
       22;
  y += FactCard(cairo, x, y, width, "年", "约 365 天", "绕太阳公转一周", Color::Hex(0xF2645A)) + 22;
  DrawText(cairo, "七大洲 · 四大洋\n海洋约占地球表面积的71%", Font("Regular", 24), kTextDim, x + 6,
           y + 6, width);
  DrawText(cairo, "地理课堂", Font("Bold", 28), kAccent, 70, kHeight - 84, 300);
  Frame(cairo, kWidth, kHeight, kEdge, kAccent);
}

// The colouring page: the map's window, in pixels of the 1200 × 850 page.
constexpr double kColoringWidth = 1200, kColoringHeight = 850;
// Twice as wide as high, as the whole world is in degrees, so both axes have the same scale of
// about 2.93 pixels per degree. ColoringMapWindow hands out the same numbers as fractions, so
// drawing and window move together.
constexpr double kMapX = 72, kMapY = 150, kMapWidth = 1056, kMapHeight = 528;

void DrawColoring(cairo_t* cairo, const TargetSources& sources, int) {
  // Plain longitude and latitude as x and y: (0, 0) lands at (600, 414), the middle of the map.
  const auto project = [](LonLat place) {
    return std::pair{kMapX + (place.lon + 180) / 360 * kMapWidth,
                     kMapY + (90 - place.lat) / 180 * kMapHeight};
  };
  SetColour(cairo, kPaper);
  cairo_paint(cairo);

  // The sea, lightly hatched by hand: short strokes of varied angle, so a crayon takes to it
  // and the detector finds grain even there.
  std::mt19937 random(29);
  std::uniform_real_distribution<double> unit(0, 1);
  cairo_save(cairo);
  cairo_rectangle(cairo, kMapX, kMapY, kMapWidth, kMapHeight);
  // Holds everything up to the matching restore inside the map, so that strokes and labels near
  // the edge don't spill onto the page.
  cairo_clip(cairo);
  SetColour(cairo, Color::Hex(0x9DB6D6));
  cairo_set_line_width(cairo, 1.3);
  for (int i = 0; i < 1400; ++i) {
    const double x = kMapX + unit(random) * kMapWidth, y = kMapY + unit(random) * kMapHeight;
    // Angles run from 22.5° to 52.5° and lengths from 6 to 16 pixels.
    const double angle = kPi / 8 + unit(random) * kPi / 6, length = 6 + 10 * unit(random);
    cairo_move_to(cairo, x, y);
    cairo_line_to(cairo, x + length * std::cos(angle), y + length * std::sin(angle));
  }
  cairo_stroke(cairo);
  // Lands in white with ink borders.
  for (const Shape& country : sources.world) {
    PathShape(cairo, country, project);
    SetColour(cairo, kPaper);
    // An enclave's ring inside a country stays unfilled whichever way the rings wind.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill_preserve(cairo);
    SetColour(cairo, kInk);
    cairo_set_line_width(cairo, 1.4);
    cairo_stroke(cairo);
  }
  // The net every 30°, and the named lines.
  const double dash[] = {6, 5};
  // The dashes stay on for both the grey net and the red named lines.
  cairo_set_dash(cairo, dash, 2, 0);
  SetColour(cairo, Color::Hex(0x7C8DA6));
  cairo_set_line_width(cairo, 1);
  // The lines at ±180°, like those at ±90° of latitude below, would lie on the map's border, so
  // both loops stop short of them.
  for (int lon = -150; lon <= 150; lon += 30) {
    const auto [x, top] = project({static_cast<float>(lon), 90});
    cairo_move_to(cairo, x, top);
    cairo_line_to(cairo, x, kMapY + kMapHeight);
  }
  for (int lat = -60; lat <= 60; lat += 30) {
    const auto [left, y] = project({-180, static_cast<float>(lat)});
    cairo_move_to(cairo, left, y);
    cairo_line_to(cairo, kMapX + kMapWidth, y);
  }
  cairo_stroke(cairo);
  struct Named {
    float lat;
    const char* name;
  };
  const Named lines[] = {{0, "赤道"},
                         {23.4f, "北回归线"},
                         {-23.4f, "南回归线"},
                         {66.6f, "北极圈"},
                         {-66.6f, "南极圈"}};
  SetColour(cairo, Color::Hex(0xD0533F));
  cairo_set_line_width(cairo, 1.6);
  for (const Named& line : lines) {
    const auto [left, y] = project({-180, line.lat});
    cairo_move_to(cairo, left, y);
    cairo_line_to(cairo, kMapX + kMapWidth, y);
  }
  cairo_stroke(cairo);
  cairo_set_dash(cairo, nullptr, 0, 0);
  for (const Named& line : lines) {
    // Starts 4° in from the left border; 21 pixels up sets the name above its line.
    const auto [left, y] = project({-176, line.lat});
    DrawText(cairo, line.name, Font("Regular", 15), Color::Hex(0xB23B2A), left, y - 21, 120);
  }
  struct Label {
    float lon, lat;
    const char* name;
  };
  const Label oceans[] = {{-150, 8, "太平洋"}, {-38, 28, "大西洋"},  {75, -22, "印度洋"},
                          {40, 85, "北冰洋"},  {165, -10, "太平洋"}, {-25, -35, "大西洋"}};
  for (const Label& ocean : oceans) {
    const auto [x, y] = project({ocean.lon, ocean.lat});
    DrawText(cairo, ocean.name, Font("Bold", 22), Color::Hex(0x4F78A8), x - 60, y - 14, 120,
             PANGO_ALIGN_CENTER);
  }
  // Lifts the clip, since the border's outer half, the ticks and the degrees all lie outside the
  // map.
  cairo_restore(cairo);

  // An atlas frame: ticks and degrees all round, each label its own.
  SetColour(cairo, kInk);
  cairo_set_line_width(cairo, 3);
  cairo_rectangle(cairo, kMapX, kMapY, kMapWidth, kMapHeight);
  cairo_stroke(cairo);
  cairo_set_line_width(cairo, 1.5);
  for (int lon = -180; lon <= 180; lon += 10) {
    const auto [x, top] = project({static_cast<float>(lon), 90});
    // Long ticks fall on the labelled net lines. The test also works for negative degrees: -150 %
    // 30 is 0, while -140 % 30 is -20.
    const double tick = lon % 30 == 0 ? 12 : 6;
    cairo_move_to(cairo, x, top);
    cairo_line_to(cairo, x, top - tick);
    cairo_move_to(cairo, x, kMapY + kMapHeight);
    cairo_line_to(cairo, x, kMapY + kMapHeight + tick);
  }
  for (int lat = -90; lat <= 90; lat += 10) {
    const auto [left, y] = project({-180, static_cast<float>(lat)});
    const double tick = lat % 30 == 0 ? 12 : 6;
    cairo_move_to(cairo, left, y);
    cairo_line_to(cairo, left - tick, y);
    cairo_move_to(cairo, kMapX + kMapWidth, y);
    cairo_line_to(cairo, kMapX + kMapWidth + tick, y);
  }
  cairo_stroke(cairo);
  for (int lon = -150; lon <= 150; lon += 30) {
    const auto [x, top] = project({static_cast<float>(lon), 90});
    const std::string label = lon == 0  ? "0°"
                              : lon < 0 ? std::to_string(-lon) + "°W"
                                        : std::to_string(lon) + "°E";
    DrawText(cairo, label, Font("Regular", 15), kInk, x - 40, top - 34, 80, PANGO_ALIGN_CENTER);
    DrawText(cairo, label, Font("Regular", 15), kInk, x - 40, kMapY + kMapHeight + 12, 80,
             PANGO_ALIGN_CENTER);
  }
  for (int lat = -60; lat <= 60; lat += 30) {
    const auto [left, y] = project({-180, static_cast<float>(lat)});
    const std::string label = lat == 0  ? "0°"
                              : lat < 0 ? std::to_string(-lat) + "°S"
                                        : std::to_string(lat) + "°N";
    // Right-aligned in a box that ends 16 pixels left of the map, which clears the 12-pixel tick;
    // the label on the other side starts 16 pixels to the right.
    DrawText(cairo, label, Font("Regular", 14), kInk, left - 70, y - 10, 54, PANGO_ALIGN_RIGHT);
    DrawText(cairo, label, Font("Regular", 14), kInk, kMapX + kMapWidth + 16, y - 10, 60);
  }

  DrawText(cairo, "给地球涂上颜色", Font("Bold", 52), kInk, 72, 34, 600);
  DrawText(cairo, "涂好后用摄像头对准，你的颜色会出现在 3D 地球上！", Font("Regular", 22),
           Color::Hex(0x4A5A73), 500, 64, 590, PANGO_ALIGN_RIGHT);

  // The colour key: empty boxes to fill in, each with its words.
  struct Key {
    const char* words;
    Color hint;
  };
  const Key keys[] = {{"森林 · 草原", kGreen},
                      {"沙漠 · 荒漠", kAccent},
                      {"冰雪 · 高山", Color::Hex(0xA9C0E4)},
                      {"海洋 · 湖泊", Color::Hex(0x4F8FE0)}};
  double x = 72;
  const double y = kMapY + kMapHeight + 58;
  for (const Key& key : keys) {
    RoundedRect(cairo, x, y, 46, 46, 8);
    SetColour(cairo, kInk);
    cairo_set_line_width(cairo, 2.5);
    cairo_stroke(cairo);
    // The suggested colour is a small dot beside the box, so the box itself stays empty for the
    // crayon.
    cairo_arc(cairo, x + 60, y + 8, 6, 0, 2 * kPi);
    SetColour(cairo, key.hint);
    cairo_fill(cairo);
    DrawText(cairo, key.words, Font("Regular", 22), kInk, x + 72, y + 8, 170);
    // Four keys at 72, 334, 596 and 858; the last one's words end by 1100, inside the frame.
    x += 262;
  }
  DrawText(cairo, "地理课堂 · AR 涂色", Font("Bold", 20), Color::Hex(0x4A5A73), 72,
           kColoringHeight - 50, 400);
  DrawText(cairo, "姓名：________  班级：________", Font("Regular", 20), kInk, 560,
           kColoringHeight - 50, 480, PANGO_ALIGN_RIGHT);
  Frame(cairo, static_cast<int>(kColoringWidth), static_cast<int>(kColoringHeight),
        Color::Hex(0x2F5590), Color::Hex(0xE0A21A));
}

void DrawAvatarStage(cairo_t* cairo, const TargetSources& sources, int) {
  constexpr int kWidth = 1200, kHeight = 900;
  StarryBackdrop(cairo, kWidth, kHeight, 47, 380);
  // China's provinces in the puzzle's colours, as a big bright backdrop on the right.
  const auto project = [](LonLat place) {
    // Maps 73°–136°E to x 560–1160 and 54°–18°N to y 110–580. A degree of latitude gets about 13.1
    // pixels and one of longitude 9.5, close to their true ratio near 43°N.
    return std::pair{560 + (place.lon - 73) / 63 * 600, 110 + (54 - place.lat) / 36 * 470};
  };
  const Color tints[] = {Color::Hex(0xFF8A65), Color::Hex(0xFFC43D), Color::Hex(0x7FD67F),
                         Color::Hex(0x6FB7FF), Color::Hex(0xB39DFF), Color::Hex(0xF48FB1),
                         Color::Hex(0x4DD0C4)};
  for (size_t i = 0; i < sources.china.size(); ++i) {
    PathShape(cairo, sources.china[i], project);
    // As 3 and 7 share no factor, the index visits all seven tints (0, 3, 6, 2, 5, 1, 4) before
    // repeating, and neighbours in the list never match.
    SetColour(cairo, tints[(i * 3) % 7], 0.95);
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill_preserve(cairo);
    SetColour(cairo, kBackdropTop);
    cairo_set_line_width(cairo, 1.6);
    cairo_stroke(cairo);
  }
  // The stage: an oval of the earth's face, rimmed in the accent colour, where the avatar
  // stands.
  cairo_save(cairo);
  cairo_translate(cairo, 420, 700);
  // Squashes the circle into an oval of 330 by about 119, spanning x 90–750 and y 581–819, which
  // the floor picture below just covers.
  cairo_scale(cairo, 1, 0.36);
  cairo_arc(cairo, 0, 0, 330, 0, 2 * kPi);
  // Restoring undoes the scale but keeps the path, so the later rim is stroked at an even width
  // instead of being flattened along with the oval.
  cairo_restore(cairo);
  cairo_save(cairo);
  // The path is kept because the rim stroke after the restore needs it again.
  cairo_clip_preserve(cairo);
  // The patch is given in the day earth's own pixels, so a source of another size would show a
  // different region.
  const Picture floor = Cropped(sources.day_earth, 1900, 520, 1400, 700);
  PaintPicture(cairo, floor, 90, 580, 660, 240);
  // The clip must be gone before the rim is stroked, or the outer half of its 8 pixels would be
  // cut off.
  cairo_restore(cairo);
  SetColour(cairo, kAccent);
  cairo_set_line_width(cairo, 8);
  cairo_stroke(cairo);

  DrawText(cairo, "我的形象", Font("Bold", 76), kText, 70, 40, 500);
  DrawText(cairo, "AR 试衣间 · 对准这张图，让形象站上舞台", Font("Regular", 26), kAccent, 74, 142,
           560);
  const char* steps[] = {"① 点「换装」试穿新衣服", "② 喜欢就点「保存」", "③ 回到首页看看新形象"};
  double y = 230;
  for (const char* step : steps) {
    RoundedRect(cairo, 70, y, 420, 70, 20);
    SetColour(cairo, kCard, 0.92);
    cairo_fill_preserve(cairo);
    SetColour(cairo, kEdge);
    cairo_set_line_width(cairo, 3);
    cairo_stroke(cairo);
    DrawText(cairo, step, Font("Regular", 28), kText, 92, y + 14, 390);
    y += 88;
  }
  DrawText(cairo, "地理课堂", Font("Bold", 28), kAccent, kWidth - 230, kHeight - 84, 160,
           PANGO_ALIGN_RIGHT);
  Frame(cairo, kWidth, kHeight, kEdge, kAccent);
}

// The solar system's page: the Sun at the left, the eight planets on their orbits in order,
// each in its own colours and bands, with their names, over the stars.
void DrawSolarSystem(cairo_t* cairo, const TargetSources&, int) {
  constexpr int kWidth = 1200, kHeight = 900;
  StarryBackdrop(cairo, kWidth, kHeight, 83, 420);
  // The Sun's centre lies off the page to the left; with a radius of 420 its disc reaches x = 300.
  constexpr double kSunX = -120, kSunY = 560;
  cairo_pattern_t* glow = cairo_pattern_create_radial(kSunX, kSunY, 60, kSunX, kSunY, 420);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.45, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0.55, 1, 0.62, 0.15, 0.95);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.45, 0.1, 0);
  cairo_set_source(cairo, glow);
  cairo_arc(cairo, kSunX, kSunY, 420, 0, 2 * kPi);
  cairo_fill(cairo);
  cairo_pattern_destroy(glow);
  struct Planet {
    const char* name;
    double orbit, radius;
    Color colour, band;
    double angle;  // degrees up from the Sun's right
  };
  // Orbits and radii are page pixels chosen to fit, not to scale; orbits are measured from the
  // Sun's centre.
  const Planet planets[] = {
      {"水星", 330, 16, Color::Hex(0xA8A29A), Color::Hex(0x6E6A64), 28},
      {"金星", 420, 26, Color::Hex(0xE8C98A), Color::Hex(0xC9A25E), -12},
      {"地球", 510, 27, Color::Hex(0x3D7BD9), Color::Hex(0x4FA35A), 22},
      {"火星", 600, 20, Color::Hex(0xD2693C), Color::Hex(0x9A4326), -20},
      {"木星", 730, 62, Color::Hex(0xD9B48A), Color::Hex(0xA8714A), 14},
      {"土星", 870, 50, Color::Hex(0xE6D29A), Color::Hex(0xB89A5E), -17},
      {"天王星", 990, 36, Color::Hex(0x9FD8E0), Color::Hex(0x7FBCC8), 19},
      {"海王星", 1110, 34, Color::Hex(0x4F72E0), Color::Hex(0x3350B0), -8},
  };
  // All orbits are drawn before the first planet, so no orbit line crosses a ball or a name. Each
  // arc spans about 69° above and below the horizontal.
  for (const Planet& planet : planets) {
    cairo_new_path(cairo);
    cairo_arc(cairo, kSunX, kSunY, planet.orbit, -kPi / 2.6, kPi / 2.6);
    SetColour(cairo, kTextDim, 0.55);
    cairo_set_line_width(cairo, 2.5);
    cairo_stroke(cairo);
  }
  for (const Planet& planet : planets) {
    // Page y points down, so the angle is negated to go up. The third planet, at 22° on orbit 510,
    // lands near (353, 369).
    const double a = -planet.angle * kPi / 180;
    const double x = kSunX + planet.orbit * std::cos(a), y = kSunY + planet.orbit * std::sin(a);
    // The test is on the displayed name, so a change of that text in the table must be made here
    // as well.
    if (std::string_view(planet.name) == "土星") {  // the rings behind and in front
      cairo_new_path(cairo);                        // no line from where the last name ended
      cairo_save(cairo);
      cairo_translate(cairo, x, y);
      cairo_rotate(cairo, -0.35);
      cairo_scale(cairo, 1, 0.32);
      cairo_arc(cairo, 0, 0, planet.radius * 2.1, 0, 2 * kPi);
      // The scale is undone before stroking, so the ring's line is 9 pixels thick all round.
      cairo_restore(cairo);
      SetColour(cairo, Color::Hex(0xE9DDB8), 0.9);
      cairo_set_line_width(cairo, 9);
      cairo_stroke(cairo);
    }
    // The bright end sits up and to the left of the centre, which makes the flat disc look like a
    // lit ball; the colour falls to a darkened band colour at the edge.
    cairo_pattern_t* ball = cairo_pattern_create_radial(
        x - planet.radius * 0.4, y - planet.radius * 0.4, planet.radius * 0.1, x, y, planet.radius);
    cairo_pattern_add_color_stop_rgb(ball, 0, std::min(1.f, planet.colour.r + 0.25f),
                                     std::min(1.f, planet.colour.g + 0.25f),
                                     std::min(1.f, planet.colour.b + 0.25f));
    cairo_pattern_add_color_stop_rgb(ball, 1, planet.band.r * 0.7, planet.band.g * 0.7,
                                     planet.band.b * 0.7);
    cairo_set_source(cairo, ball);
    // The previous planet's name left a current point, which the arc would otherwise join with a
    // line.
    cairo_new_path(cairo);
    cairo_arc(cairo, x, y, planet.radius, 0, 2 * kPi);
    cairo_fill_preserve(cairo);
    cairo_pattern_destroy(ball);
    cairo_save(cairo);
    cairo_clip(cairo);
    // Four stripes at -3, -1, 1 and 3 times radius / 4.5. For radius 62 they start about 41 and 14
    // pixels above and below the centre and are 9 high; the clip trims them to the disc.
    for (int band = -3; band <= 3; band += 2) {  // bands across the giants, spots on the rest
      SetColour(cairo, planet.band, 0.55);
      cairo_rectangle(cairo, x - planet.radius, y + band * planet.radius / 4.5, 2 * planet.radius,
                      planet.radius / 7);
      cairo_fill(cairo);
    }
    // Ends the clip, or the name below the ball would be cut away.
    cairo_restore(cairo);
    DrawText(cairo, planet.name, Font("Bold", 30), kText, x - 70, y + planet.radius + 10, 140,
             PANGO_ALIGN_CENTER);
  }
  DrawText(cairo, "太阳系", Font("Bold", 76), kText, 60, 40, 500);
  DrawText(cairo, "AR 太阳系 · 对准这张图，看八大行星绕着太阳转", Font("Regular", 26), kAccent, 64,
           142, 700);
  DrawText(cairo, "太阳", Font("Bold", 40), kInk, 40, 530, 200);
  DrawText(cairo, "地理课堂", Font("Bold", 28), kAccent, kWidth - 230, kHeight - 84, 160,
           PANGO_ALIGN_RIGHT);
  Frame(cairo, kWidth, kHeight, kEdge, kAccent);
}

// The cube's faces: one continent each, from the day earth, with its borders and a fact.
struct Face {
  const char* name;
  const char* fact;
  float west, north, east, south;
  Color badge;
};
// The position in this table is the index passed to DrawCubeFace, and the number printed is one
// more. Each window needs west < east and south < north and must not cross the date line, since
// neither the crop nor the projection wraps.
constexpr Face kFaces[6] = {
    {"亚洲", "面积最大、人口最多的大洲", 60, 62, 150, 0, Color::Hex(0xFFC43D)},
    {"欧洲", "海岸线曲折，半岛和岛屿众多", -15, 72, 45, 34, Color::Hex(0x6FB7FF)},
    {"非洲", "赤道横贯中部，热带面积广", -20, 38, 55, -36, Color::Hex(0xFF8A65)},
    {"北美洲", "西部有高大的落基山脉", -135, 70, -55, 10, Color::Hex(0x7FD67F)},
    {"南美洲", "亚马孙平原是世界最大的平原", -85, 13, -32, -56, Color::Hex(0xB39DFF)},
    {"大洋洲", "面积最小的大洲", 110, 0, 180, -48, Color::Hex(0x4DD0C4)},
};

// The index is used unchecked and must be 0 to 5.
void DrawCubeFace(cairo_t* cairo, const TargetSources& sources, int index) {
  constexpr int kSize = 600;
  const Face& face = kFaces[index];
  const Picture& earth = sources.day_earth;
  // Column of a longitude: on an earth 3600 pixels wide, 60° gives 240 / 360 × 3600 = 2400. The
  // crop's size is the difference of two such edges, so it ends exactly where the east edge falls.
  const auto px = [&](float lon) { return static_cast<int>((lon + 180) / 360 * earth.width); };
  const auto py = [&](float lat) { return static_cast<int>((90 - lat) / 180 * earth.height); };
  Picture part = Cropped(earth, px(face.west), py(face.north), px(face.east) - px(face.west),
                         py(face.south) - py(face.north));
  // The sea of the blue marble is nearly black: lift it, so that its grain shows in print.
  for (size_t i = 0; i < part.rgba.size(); ++i) {
    // Every fourth byte is alpha and stays as it is. The power of 0.7 lifts dark values most: 10
    // becomes 26 and 200 becomes 215, while 0 and 255 don't move.
    if (i % 4 != 3) {
      part.rgba[i] = static_cast<std::uint8_t>(255 * std::pow(part.rgba[i] / 255.0, 0.7));
    }
  }
  PaintPicture(cairo, part, 0, 0, kSize, kSize);
  // Stretches the window to the square just as the painted crop is stretched, so that borders fall
  // on their coasts whatever the window's shape.
  const auto project = [&](LonLat place) {
    return std::pair{(place.lon - face.west) / (face.east - face.west) * kSize,
                     (face.north - place.lat) / (face.north - face.south) * kSize};
  };
  SetColour(cairo, kText, 0.75);
  cairo_set_line_width(cairo, 1.3);
  // The whole world is added; what falls outside the window is off the surface and leaves no mark.
  // One stroke for all matters because the colour is translucent: a border shared by two countries
  // would come out stronger if each were stroked alone.
  for (const Shape& country : sources.world) {
    PathShape(cairo, country, project);
  }
  cairo_stroke(cairo);
  // The number in a disc, the name and the fact on a band.
  cairo_arc(cairo, 92, 92, 52, 0, 2 * kPi);
  SetColour(cairo, face.badge);
  cairo_fill(cairo);
  DrawText(cairo, std::to_string(index + 1), Font("Bold", 64), kInk, 40, 44, 104,
           PANGO_ALIGN_CENTER);
  RoundedRect(cairo, 34, kSize - 176, kSize - 68, 136, 24);
  SetColour(cairo, kBackdropTop, 0.86);
  cairo_fill(cairo);
  DrawText(cairo, face.name, Font("Bold", 52), kText, 60, kSize - 170, 300);
  DrawText(cairo, face.fact, Font("Regular", 24), kTextDim, 62, kSize - 94, kSize - 120);
  Frame(cairo, kSize, kSize, kEdge, face.badge);
}

}  // namespace

// Reads the three sources in turn and stops at the first failure, passing on its error, so a
// caller gets either a complete set or none.
Result<TargetSources> LoadTargetSources(const std::string& packages_folder) {
  TargetSources sources;
  auto earth = ReadPicture(packages_folder + "/" + kDayEarthSource);
  if (!earth) return Failure{earth.error()};
  sources.day_earth = std::move(*earth);
  auto world = LoadEchartsGeoJson(packages_folder + "/" + kWorldSource);
  if (!world) return Failure{world.error()};
  sources.world = std::move(*world);
  auto china = LoadEchartsGeoJson(packages_folder + "/" + kChinaSource);
  if (!china) return Failure{china.error()};
  sources.china = std::move(*china);
  return sources;
}

const std::vector<TargetArt>& TargetArts() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. C++ makes this first build happen once even if threads race for it.
  static const std::vector<TargetArt> arts = [] {
    // Width and height must match the constants inside each draw function, which lays out its page
    // by those and never asks the surface for its size.
    std::vector<TargetArt> list = {
        {"Globe", 1200, 900, 250, DrawGlobe},
        {"Coloring", 1200, 850, 270, DrawColoring},
        {"Avatar", 1200, 900, 250, DrawAvatarStage},
        {"SolarSystem", 1200, 900, 250, DrawSolarSystem},
    };
    for (int i = 0; i < 6; ++i) {
      // The name counts from 1 and the index from 0: Cube_1 draws kFaces[0].
      list.push_back({"Cube_" + std::to_string(i + 1), 600, 600, 60, DrawCubeFace, i});
    }
    for (const TargetArt& art : LessonTargetArts()) list.push_back(art);
    list.push_back({"Mars", 1200, 900, 250, DrawMarsTarget});
    return list;
  }();
  return arts;
}

// Left, top, width and height as fractions of the page, so they hold at any print or camera scale:
// 0.06, 0.176, 0.88 and 0.621.
MapWindow ColoringMapWindow() {
  return {static_cast<float>(kMapX / kColoringWidth), static_cast<float>(kMapY / kColoringHeight),
          static_cast<float>(kMapWidth / kColoringWidth),
          static_cast<float>(kMapHeight / kColoringHeight)};
}

Picture DrawTarget(const TargetArt& art, const TargetSources& sources) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.width, art.height);
  cairo_t* cairo = cairo_create(surface);
  // The new surface starts fully transparent, so a draw function has to cover the page itself
  // before it adds detail.
  art.draw(cairo, sources, art.index);
  cairo_destroy(cairo);
  // The pixels are read from the surface, so this comes after the context has finished and before
  // the surface is destroyed.
  Picture picture = PictureFromCairo(surface);
  cairo_surface_destroy(surface);
  return picture;
}

}  // namespace geo::bake
