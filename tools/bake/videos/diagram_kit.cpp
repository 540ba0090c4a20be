/*
 * Draws the pieces that the diagrams are put together from: text through Pango, and arrows, dots,
 * cards and lines through Cairo. When these helpers draw, they begin a new path and leave none
 * behind, so a caller's half-built path must be painted first; the colour and line width they set
 * remain on the context. The beat helpers supply the opacities and colours passed to them, and an
 * opacity of zero draws nothing. Finished layers are shared between threads in one map behind a
 * mutex. The outline helpers only append projected points, leaving the fill or stroke to the
 * caller.
 */
#include "bake/videos/diagram_kit.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>

#include "bake/videos/diagram_frames.h"

namespace geo::bake::diagram {

void SetColour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void Backdrop(cairo_t* cr, double height) {
  cairo_pattern_t* back = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgb(back, 0, kBackTop.r, kBackTop.g, kBackTop.b);
  cairo_pattern_add_color_stop_rgb(back, 1, kBackBottom.r, kBackBottom.g, kBackBottom.b);
  cairo_set_source(cr, back);
  cairo_paint(cr);
  cairo_pattern_destroy(back);
}

int Label(cairo_t* cr, const std::string& text, double x, double y, const LabelStyle& style) {
  // Invisible text reports a height of 0, so a caller that stacks lines by the returned height
  // gets no room for text that has not begun to fade in.
  if (style.alpha <= 0) return 0;
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK SC");
  // The absolute size is in Pango units per pixel, which makes `size` a pixel size whatever the
  // font resolution.
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, font);
  if (style.width > 0) {
    pango_layout_set_width(layout, style.width * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, style.centred ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
  }
  pango_layout_set_text(layout, text.c_str(), -1);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  // Wrapped text is centred by Pango inside the full wrapping width, so the layout is placed by
  // that width; the plate is placed by the width the text really takes. At x = 1190 with width 100
  // the layout starts at 1140, while text 72 pixels wide gets its plate from 1146.
  double box_w = style.width > 0 ? style.width : w;
  double left = style.centred ? x - box_w / 2.0 : x;
  if (style.backed) {
    double ink_left = style.centred ? x - w / 2.0 : x;
    cairo_new_path(cr);
    SetColour(cr, kBackTop, 0.72 * style.alpha);
    cairo_rectangle(cr, ink_left - 8, y - h / 2.0 - 2, w + 16, h + 4);
    cairo_fill(cr);
  }
  cairo_move_to(cr, left, y - h / 2.0);
  SetColour(cr, style.colour, style.alpha);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
  // Clears the point left by the move above, which a following arc would otherwise be joined to by
  // a line.
  cairo_new_path(cr);
  return h;
}

void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour, double width,
           double alpha) {
  if (alpha <= 0) return;
  cairo_new_path(cr);
  SetColour(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  double a = std::atan2(y1 - y0, x1 - x0), head = width * 4;
  cairo_move_to(cr, x0, y0);
  // The shaft stops short of the tip so that its blunt end stays hidden under the head. At width 3
  // the head's sides are 12 pixels long, the shaft ends 7.2 before the tip, and the head's base
  // lies about 10.8 before it.
  cairo_line_to(cr, x1 - head * 0.6 * std::cos(a), y1 - head * 0.6 * std::sin(a));
  cairo_stroke(cr);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x1 - head * std::cos(a - 0.45), y1 - head * std::sin(a - 0.45));
  cairo_line_to(cr, x1 - head * std::cos(a + 0.45), y1 - head * std::sin(a + 0.45));
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Dot(cairo_t* cr, double x, double y, double radius, Rgb colour, double alpha) {
  if (alpha <= 0) return;
  cairo_new_path(cr);
  SetColour(cr, colour, alpha);
  cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

void Card(cairo_t* cr, double x, double y, double w, double h, double alpha) {
  if (alpha <= 0) return;
  const double r = 16;
  cairo_new_path(cr);
  // Only the four corners are given, clockwise from the top right; Cairo joins each arc to the
  // last with a straight line, which makes the sides. Width and height need to be at least 32 for
  // the corners to fit.
  cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
  cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
  cairo_close_path(cr);
  SetColour(cr, kCard, 0.92 * alpha);
  cairo_fill_preserve(cr);
  SetColour(cr, kEdge, alpha);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour, double width,
          double alpha) {
  if (alpha <= 0) return;
  cairo_new_path(cr);
  SetColour(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// An element at 1.0 is invisible until then, half there at 1.1 and complete from 1.2 on; it never
// fades out again.
double Shown(double beat, double at) { return std::clamp((beat - at) / 0.2, 0.0, 1.0); }

// The end is the next whole beat, not a full beat later: something named at 1.35 is current until
// 2, something named at 2.0 until 3.
bool Now(double beat, double at) { return beat >= at && beat < std::floor(at) + 1; }

Rgb Lit(double beat, double at, Rgb plain) { return Now(beat, at) ? kAccent : plain; }

namespace {
struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

// Each layer is a 1280 × 720 picture of 3.7 MB, kept until forgotten.
std::mutex layers_mutex;
std::map<std::string, std::unique_ptr<cairo_surface_t, SurfaceDeleter>> layers;
}  // namespace

void ForgetLayers(const std::string& prefix) {
  std::lock_guard lock(layers_mutex);
  // The map is sorted, so keys sharing a prefix stand together and the walk can stop at the first
  // that differs. An empty prefix frees everything. Nobody may be painting one of these layers
  // meanwhile, since PaintLayer uses them after releasing the lock.
  for (auto it = layers.lower_bound(prefix); it != layers.end() && it->first.starts_with(prefix);) {
    it = layers.erase(it);
  }
}

void PaintLayer(cairo_t* cr, const std::string& key, const std::function<void(cairo_t*)>& draw,
                double alpha) {
  cairo_surface_t* layer = nullptr;
  {
    // Held while the layer is drawn, so a second thread wanting it waits instead of drawing it
    // twice. The mutex is not recursive: `draw` must not call PaintLayer or ForgetLayers, or it
    // would lock up.
    std::lock_guard lock(layers_mutex);
    auto& slot = layers[key];
    if (!slot) {
      slot.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kVideoWidth, kVideoHeight));
      cairo_t* own = cairo_create(slot.get());
      draw(own);
      cairo_destroy(own);
      cairo_surface_flush(slot.get());
    }
    // The bare pointer outlives the lock because adding other layers never moves or frees this
    // surface.
    layer = slot.get();
  }
  // Tested after the drawing, so a call with zero opacity still prepares the layer.
  if (alpha <= 0) return;
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_paint_with_alpha(cr, alpha);
}

// Every ring becomes a closed sub-path of the current path, so one fill or stroke by the caller
// covers the whole shape. Clear the old path first, as nothing here does.
void AddShapePath(cairo_t* cr, const Shape& shape, const MapProjection& projection) {
  for (const Polygon& polygon : shape.polygons) {
    for (const Ring& ring : polygon.rings) {
      for (size_t i = 0; i < ring.size(); ++i) {
        Vec2 p = projection.Project(ring[i]);
        if (i == 0) {
          cairo_move_to(cr, p.x, p.y);
        } else {
          cairo_line_to(cr, p.x, p.y);
        }
      }
      cairo_close_path(cr);
    }
  }
}

// The line is left open, as a river or meridian needs; closing it would join its ends.
void AddLinePath(cairo_t* cr, const Polyline& line, const MapProjection& projection) {
  for (size_t i = 0; i < line.size(); ++i) {
    Vec2 p = projection.Project(line[i]);
    if (i == 0) {
      cairo_move_to(cr, p.x, p.y);
    } else {
      cairo_line_to(cr, p.x, p.y);
    }
  }
}

std::pair<double, double> At(const MapProjection& projection, LonLat place) {
  Vec2 p = projection.Project(place);
  return {p.x, p.y};
}

}  // namespace geo::bake::diagram
