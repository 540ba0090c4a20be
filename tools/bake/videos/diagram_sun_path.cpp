// The sun's direct point through the year: its latitude from one March equinox to the next,
// between the two tropics, with the four solar terms and a sun that travels the curve.

#include <cairo.h>

#include <cmath>
#include <numbers>

#include "bake/videos/diagram_kit.h"
#include "bake/videos/diagram_painters.h"

namespace geo::bake::diagram {
namespace {

constexpr double kTropic = 23.5;  // degrees, the tropics as the course rounds them

// The direct point's latitude, `year` from 0 (the March equinox) to 1 (the next one); the
// earth's path makes it close to a sine.
double DirectLatitude(double year) { return kTropic * std::sin(2 * std::numbers::pi * year); }

}  // namespace

void PaintDirectPoint(cairo_t* cr, const FrameContent& frame) {
  const double beat = frame.beat;
  const double left = 270, right = 1150, top = 150, bottom = 540;
  auto x_of = [&](double year) { return left + (right - left) * year; };
  auto y_of = [&](double lat) { return (top + bottom) / 2 - (bottom - top) / 2 * lat / 30; };
  Card(cr, left - 220, top - 40, right - left + 270, bottom - top + 80);
  struct Parallel {
    double lat;
    const char* name;
    Rgb colour;
  };
  const Parallel parallels[] = {{kTropic, "北回归线 23.5°N", kAccent},
                                {0, "赤道 0°", kWrong},
                                {-kTropic, "南回归线 23.5°S", kAccent}};
  for (const Parallel& p : parallels) {
    cairo_new_path(cr);
    const double dash[] = {10, 7};
    cairo_set_dash(cr, dash, 2, 0);
    SetColour(cr, p.colour, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, left, y_of(p.lat));
    cairo_line_to(cr, right, y_of(p.lat));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    Label(cr, p.name, left - 205, y_of(p.lat),
          {.size = 18, .colour = p.colour, .bold = true, .centred = false});
  }
  // The curve, drawn through the year as the first sentence is spoken.
  const double drawn = std::clamp(beat / 1.0, 0.0, 1.0);
  cairo_new_path(cr);
  for (int i = 0; i <= 200 * drawn; ++i) {
    double year = i / 200.0;
    cairo_line_to(cr, x_of(year), y_of(DirectLatitude(year)));
  }
  SetColour(cr, kText);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  struct Term {
    double year;
    const char* name;
    const char* date;
    const char* where;
  };
  const Term terms[] = {{0, "春分", "3月21日前后", "直射赤道"},
                        {0.25, "夏至", "6月22日前后", "直射北回归线"},
                        {0.5, "秋分", "9月23日前后", "直射赤道"},
                        {0.75, "冬至", "12月22日前后", "直射南回归线"},
                        {1, "春分", "次年3月", ""}};
  for (int i = 0; i < 5; ++i) {
    const Term& term = terms[i];
    double at = 1 + 0.25 * std::min(i, 3);
    double alpha = Shown(beat, at);
    if (alpha <= 0) continue;
    double x = x_of(term.year), y = y_of(DirectLatitude(term.year));
    Dot(cr, x, y, 8, Lit(beat, at, kAccent), alpha);
    const bool below = DirectLatitude(term.year) > 1;
    const double ly = below ? y + 36 : y - 58;
    Label(cr, term.name, x, ly,
          {.size = 24, .colour = Lit(beat, at), .bold = true, .alpha = alpha});
    Label(cr, term.date, x, ly + 26, {.size = 16, .colour = kSoftText, .alpha = alpha});
    if (term.where[0]) {
      Label(cr, term.where, x, ly + 46, {.size = 16, .colour = kSoftText, .alpha = alpha});
    }
  }
  // Arrows of the direct point's travel: north from the March to the June term, then south.
  double arrows = Shown(beat, 2);
  if (arrows > 0) {
    Label(cr, "北移", x_of(0.12), y_of(DirectLatitude(0.12)) - 30,
          {.size = 20, .colour = kRight, .bold = true, .alpha = arrows, .backed = true});
    Label(cr, "南移", x_of(0.5), y_of(DirectLatitude(0.5)) - 30,
          {.size = 20, .colour = kWrong, .bold = true, .alpha = arrows, .backed = true});
    Label(cr, "北移", x_of(0.88), y_of(DirectLatitude(0.88)) + 30,
          {.size = 20, .colour = kRight, .bold = true, .alpha = arrows, .backed = true});
  }
  // The sun travels the curve once every 12 seconds of the scene.
  if (drawn >= 1) {
    double year = std::fmod(frame.scene_time / 12.0, 1.0);
    double x = x_of(year), y = y_of(DirectLatitude(year));
    cairo_new_path(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 4, x, y, 26);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.35, 1);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.6, 0.1, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, x, y, 26, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  }
}

}  // namespace geo::bake::diagram
